#pragma once

#include "VdxDialog.h"

namespace tv::look {
class TxiEdit;
}

namespace tv::vdx {

// New password entered twice (Dsetpass). "OK" accepts only two equal entries
// (case ignored); "Zrezygnuj" empties the first box and cancels.
class TSetPass final : public VdxDialog
{
    Q_OBJECT

public:
    TSetPass();

    void setup(int scheme);
    tv::look::TxiEdit* firstEdit() const { return m_first; }

    static QString mismatchText();

private:
    void confirm();
    void resign();

    tv::look::TxiEdit* m_first = nullptr;
    tv::look::TxiEdit* m_second = nullptr;
    int m_scheme = 0;
};

} // namespace tv::vdx
