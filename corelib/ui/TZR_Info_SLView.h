#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tv::look {
class XiButton;
}

namespace tv::ui {

// A window with one memo and "OK". Callers fill the memo, make it editable,
// show the window modally and read the memo back.
class TZR_Info_SLView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultOk = 10;

    explicit TZR_Info_SLView(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return m_memo; }

private:
    QPlainTextEdit* m_memo = nullptr;
    look::XiButton* m_ok = nullptr;
};

} // namespace tv::ui
