#pragma once

#include "VdxDialog.h"

class QLabel;
class QSpinBox;

namespace tv::look {
class TxiEdit;
}

namespace tv::vdx {

// Year range picker (ddrok): first and last year, "OK", "Wszystko", "Anuluj".
// A reversed range keeps the window open unless "Wszystko" was pressed.
class Tdrok final : public VdxDialog
{
    Q_OBJECT

public:
    Tdrok();

    void setup(const QString& caption, int scheme);

    int firstYear() const { return m_first; }
    int lastYear() const { return m_last; }
    bool all() const { return m_all; }
    bool cancelled() const { return m_cancelled; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void yearsChanged();
    // Closes unless the range is reversed (then the alarm shows).
    void tryClose();
    bool mayClose();

    QLabel* m_caption = nullptr;
    QSpinBox* m_firstBox = nullptr;
    QSpinBox* m_lastBox = nullptr;
    tv::look::TxiEdit* m_colours = nullptr;
    int m_first = 0;
    int m_last = 0;
    bool m_all = false;
    bool m_cancelled = false;
    int m_scheme = 0;
};

} // namespace tv::vdx
