#pragma once

#include "VdxDialog.h"

namespace tv::look {
class TxiEdit;
class XiButton;
} // namespace tv::look

namespace tv::vdx {

// One-line comment entry (Dgcoment). Enter and Esc work only with the keys
// flag; the close box keeps what was typed.
class Tgetcoment final : public VdxDialog
{
    Q_OBJECT

public:
    Tgetcoment();

    void setup(const QString& caption, int scheme, bool keys);
    QString result() const { return m_result; }

protected:
    bool previewKey(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void cancel();

    tv::look::TxiEdit* m_edit = nullptr;
    tv::look::XiButton* m_ok = nullptr;
    tv::look::XiButton* m_cancel = nullptr;
    QString m_result;
};

} // namespace tv::vdx
