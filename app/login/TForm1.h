#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace tv::look {
class TxiEdit;
class XiButton;
} // namespace tv::look

namespace tv::app {

class LoginController;

// The login window, the program's main form: a password field and three
// buttons. Enter anywhere logs in like "Zaloguj"; closing it ends the program.
class TForm1 final : public QDialog
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Set once the data module exists; without one the buttons do nothing.
    void setController(LoginController* controller) { m_controller = controller; }

    // Every activation: focus, dialog placement; the first one also opens
    // the databases through the controller.
    void FormActivate();
    // "Zaloguj"
    void XiButton1Click();
    // "minimalizuj"
    void XiButton2Click();
    // "zamknij program"
    void XiButton3Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void watchKeys(QObject* object);
    // The wait after repeated failures, counted down while it runs.
    void showWait();

    LoginController* m_controller = nullptr;
    QLabel* m_prompt = nullptr;
    look::TxiEdit* m_password = nullptr;
    look::XiButton* m_login = nullptr;
    look::XiButton* m_minimise = nullptr;
    look::XiButton* m_close = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_wait = nullptr;
    QTimer* m_waitTimer = nullptr;
    bool m_centred = false;
    bool m_activationQueued = false;
};

} // namespace tv::app
