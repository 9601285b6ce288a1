#pragma once

#include "VdxDialog.h"

namespace tv::vdx {

class WaitAnimation;

// Modeless wait window of showwait: a borderless window on top of all others
// with an animation and a line of text.
class Txwait final : public VdxDialog
{
    Q_OBJECT

public:
    Txwait();

    void setup(const QString& text, int animation, int scheme);
    WaitAnimation* animation() const { return m_animation; }

private:
    QWidget* m_panel = nullptr;
    WaitAnimation* m_animation = nullptr;
    QLabel* m_label = nullptr;
};

} // namespace tv::vdx
