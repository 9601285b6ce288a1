#pragma once

#include "VdxDialog.h"
#include "logic/DateParts.h"

class QLabel;
class QMenu;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

class DateTimeControls;
struct ShiftPreset;

// Period picker "Od" - "Do" with times (getdtoddo) or dates only (getdoddo),
// with the "zmiany" menu of work-shift patterns. "OK" refuses to close while
// the end lies before the start.
class Tfdt2 final : public VdxDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        DateTime,
        DateOnly
    };

    explicit Tfdt2(Mode mode);

    void setup(const QString& caption, double from, double to, int scheme);

    // What the window shows, as day counts (midnight in date-only mode).
    double fromAnswer() const;
    double toAnswer() const;
    // 10 after "OK", 0 otherwise.
    int answerTag() const { return m_tag; }

    DateTimeControls* fromControls() const { return m_from; }
    DateTimeControls* toControls() const { return m_to; }
    QMenu* shiftMenu() const { return m_menu; }

    // What a menu item does: both times and the end date from the start date.
    void applyShift(const ShiftPreset& preset);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void confirm();
    void cancel();
    void openShiftMenu();
    void buildShiftMenu();

    Mode m_mode;
    int m_scheme = 0;
    int m_tag = 0;
    QLabel* m_caption = nullptr;
    DateTimeControls* m_from = nullptr;
    DateTimeControls* m_to = nullptr;
    QMenu* m_menu = nullptr;
    tv::look::XiButton* m_ok = nullptr;
    tv::look::XiButton* m_cancel = nullptr;
    tv::look::XiButton* m_shifts = nullptr;
};

} // namespace tv::vdx
