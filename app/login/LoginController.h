#pragma once

#include "users/LoginThrottle.h"

#include <QString>
#include <functional>

namespace tv {
class TVostekPlus;
} // namespace tv

namespace tv::app {

class MainWindowHost;
class TPDM;

// What the login window does, without the window: the one-time opening of
// the databases on its first activation, the structure update, the
// automatic login, and the manual login that hands over to the main window.
class LoginController final
{
    Q_DISABLE_COPY_MOVE(LoginController)

public:
    static constexpr int kLoginKind = 1;

    LoginController(TVostekPlus& services, TPDM& pdm, const util::Clock& clock);

    // Null: a login hands over to nothing.
    void setMainWindow(MainWindowHost* mainWindow) { m_mainWindow = mainWindow; }
    // Ends the program after a structure update (quits the event loop by default).
    void setTerminate(std::function<void()> terminate) { m_terminate = std::move(terminate); }

    // Runs once per program; later calls do nothing. False when start-up
    // stopped: a database did not open or an update window was shown.
    // Database errors go to the data module's error handler; other failures
    // (a damaged password salt) are thrown as util::AppError.
    bool firstActivation();
    bool activatedOnce() const { return m_activatedOnce; }

    // The password of the login field; true when it opened the main window.
    // Errors as for firstActivation().
    // A failed attempt is logged without what was typed; an empty field is
    // no attempt. While secondsToWait() runs every attempt is refused.
    bool login(const QString& password);
    int secondsToWait() const { return m_throttle.secondsLeft(); }

private:
    bool openDatabases();
    bool openServerDatabases();
    bool structureUpdate();
    void autoLogin();
    void enter();
    void terminate();

    TVostekPlus& m_services;
    TPDM& m_pdm;
    MainWindowHost* m_mainWindow = nullptr;
    std::function<void()> m_terminate;
    bool m_activatedOnce = false;
    users::LoginThrottle m_throttle;
};

} // namespace tv::app
