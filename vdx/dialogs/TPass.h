#pragma once

#include "VdxDialog.h"

namespace tv::look {
class TxiEdit;
}

namespace tv::vdx {

// Password entry (Dpass): one masked box; Enter or "OK" closes. There is no
// cancel: whatever was typed is the answer.
class TPass final : public VdxDialog
{
    Q_OBJECT

public:
    TPass();

    void setup(int scheme);
    tv::look::TxiEdit* edit() const { return m_edit; }

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    tv::look::TxiEdit* m_edit = nullptr;
};

} // namespace tv::vdx
