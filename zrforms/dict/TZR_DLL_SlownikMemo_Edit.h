#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace tv::zrforms {

// Entry editor of the memo dictionary: a name and a long text. OK runs the
// opener's save; a refused save is shown and the editor keeps what was typed.
class TZR_DLL_SlownikMemo_Edit final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    using Saver = std::function<void(const QString& name, const QString& text)>;

    explicit TZR_DLL_SlownikMemo_Edit(const QString& caption, QWidget* parent = nullptr);

    void setEntry(const QString& name, const QString& text);
    QString name() const;
    QString text() const;
    void setSaver(Saver saver) { m_saver = std::move(saver); }

    void confirm();

private:
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_text = nullptr;
    Saver m_saver;
};

} // namespace tv::zrforms
