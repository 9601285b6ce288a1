#pragma once

#include "VdxDialog.h"

namespace tv::vdx {

// Month picker (getmc): twelve month buttons, tagged 1 to 12.
class Tfgetmc final : public VdxDialog
{
    Q_OBJECT

public:
    Tfgetmc();

    void setup(int scheme);
    // The chosen month, 1 when the window closed without a choice.
    int month() const { return m_tag == 0 ? 1 : m_tag; }

private:
    int m_tag = 0;
};

} // namespace tv::vdx
