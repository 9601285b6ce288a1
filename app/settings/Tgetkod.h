#pragma once

#include <QDialog>

namespace tv::look {
class TxiEdit;
}

namespace tv::app {

// Asks for a product code for the quick search. Enter closes with 10 and the
// typed code, Esc with 0 and an empty field; the form sees the keys before
// the field does.
class Tgetkod final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kEntered = 10;

    explicit Tgetkod(QWidget* owner = nullptr);

    look::TxiEdit* Edit1() const { return m_edit; }
    QString code() const;

    // Shows the window modally, centred on the owner; the code, or empty.
    static QString ask(QWidget* owner);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(int key);

    look::TxiEdit* m_edit = nullptr;
};

} // namespace tv::app
