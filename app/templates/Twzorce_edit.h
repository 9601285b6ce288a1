#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace tv::app {

class MemoCommands;

// The template editor: a name and the text with its memo commands. OK runs
// the save the opener hands in; a refused save is shown and the editor
// stays open.
class Twzorce_edit final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    using Saver = std::function<void(const QString& name, const QString& text)>;

    explicit Twzorce_edit(QWidget* parent = nullptr);

    void setName(const QString& name);
    void setText(const QString& text);
    QString name() const;
    QString text() const;
    void setSaver(Saver saver) { m_saver = std::move(saver); }
    MemoCommands& memoCommands() const { return *m_commands; }

private:
    void confirm();

    QLineEdit* m_name;
    QPlainTextEdit* m_memo;
    MemoCommands* m_commands;
    Saver m_saver;
};

} // namespace tv::app
