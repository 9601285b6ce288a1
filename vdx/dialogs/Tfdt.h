#pragma once

#include "VdxDialog.h"
#include "logic/DateParts.h"

class QLabel;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

class DateTimeControls;

// Date and time picker (getdt), or date picker (getdated). It has no cancel:
// however it closes, the answer is what it shows.
class Tfdt final : public VdxDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        DateTime,
        DateOnly
    };

    explicit Tfdt(Mode mode);

    void setup(const QString& caption, double initial, int scheme);
    // Day count of what the window shows (midnight in date-only mode).
    double answer() const;

    DateTimeControls* controls() const { return m_controls; }

private:
    void showNow();
    void showInitial();

    Mode m_mode;
    DateParts m_initial;
    QLabel* m_caption = nullptr;
    DateTimeControls* m_controls = nullptr;
    tv::look::XiButton* m_ok = nullptr;
    tv::look::XiButton* m_now = nullptr;
    tv::look::XiButton* m_undo = nullptr;
};

} // namespace tv::vdx
