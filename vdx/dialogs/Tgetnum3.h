#pragma once

#include "VdxDialog.h"
#include "logic/EntryRules.h"

class QLineEdit;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Decimal number typed in (Dgetnum3): digits and one "." per dialog.
class Tgetnum3 final : public VdxDialog
{
    Q_OBJECT

public:
    Tgetnum3();

    void setup(const QString& caption, int maxLength, int scheme, bool keys);
    // The typed number, -1 when nothing was typed or after Esc.
    double result() const { return DecimalEntry::valueOf(m_text); }

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    QLineEdit* m_edit = nullptr;
    tv::look::XiButton* m_ok = nullptr;
    DecimalEntry m_entry;
    QString m_text;
};

} // namespace tv::vdx
