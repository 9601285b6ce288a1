#pragma once

#include "VdxDialog.h"

class QLabel;

namespace tv::look {
class TxiEdit;
}

namespace tv::vdx {

// Short text (symbol) entry: Dgsymbol and Dgssymbol. With the filter on,
// punctuation that codes must not hold is refused with a beep.
class Tgetsymb final : public VdxDialog
{
    Q_OBJECT

public:
    Tgetsymb();

    void setup(const QString& title, const QString& prompt, const QString& initial, bool filter,
               int maxLength, int scheme);
    // The text as the input box last held it; empty after "Anuluj".
    QString result() const { return m_result; }

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    void cancel();

    QLabel* m_title = nullptr;
    QLabel* m_prompt = nullptr;
    tv::look::TxiEdit* m_edit = nullptr;
    QString m_result;
    bool m_filter = false;
};

} // namespace tv::vdx
