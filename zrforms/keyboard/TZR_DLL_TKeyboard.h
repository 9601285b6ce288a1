#pragma once

#include <QDialog>

class QLineEdit;

namespace tv::zrforms {

class TKeyboard;

// On-screen keyboard window: result tag 10 for OK. Every change of the edit
// box is reported, so the caller keeps the last typed text.
class TZR_DLL_TKeyboard final : public QDialog
{
    Q_OBJECT

public:
    explicit TZR_DLL_TKeyboard(QWidget* parent = nullptr);

    void setup(const QString& prompt, bool passwordMode);
    QString text() const;

Q_SIGNALS:
    void typed(const QString& text);

private:
    QLineEdit* m_edit = nullptr;
    TKeyboard* m_keyboard = nullptr;
};

} // namespace tv::zrforms
