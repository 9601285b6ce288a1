#pragma once

#include "VdxDialog.h"

#include <cstdint>

class QLabel;
class QSpinBox;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Duration editor "Kalkulator czasu" (codetsec): days, hours and minutes.
class Tcodetime final : public VdxDialog
{
    Q_OBJECT

public:
    Tcodetime();

    void setup(const QString& caption, std::int32_t seconds, int scheme);
    // The boxes' duration in seconds.
    std::int32_t seconds() const;

private:
    QLabel* m_caption = nullptr;
    QLabel* m_units = nullptr;
    QSpinBox* m_days = nullptr;
    QSpinBox* m_hours = nullptr;
    QSpinBox* m_minutes = nullptr;
    tv::look::XiButton* m_clear = nullptr;
};

} // namespace tv::vdx
