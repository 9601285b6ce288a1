#pragma once

#include "VdxDialog.h"

class QLabel;
class QTimer;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Alarm box with a flashing beacon (Dalarm2); Enter or Esc closes it.
class Talarm2 final : public VdxDialog
{
    Q_OBJECT

public:
    Talarm2();

    void setup(const QString& text, int scheme);

    // Frame (0..7) shown now.
    int frame() const { return m_frame; }
    // Shows the next frame, after the last one the first again (the timer's step).
    void nextFrame();

private:
    QLabel* m_label = nullptr;
    QLabel* m_beacon = nullptr;
    tv::look::XiButton* m_ok = nullptr;
    QTimer* m_timer = nullptr;
    int m_frame = 0;
};

} // namespace tv::vdx
