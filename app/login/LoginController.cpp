/*
 * Drives the steps from the window's first activation to the main window. firstActivation opens
 * the databases in local or server mode, checks the structure and tries the automatic login. login
 * checks a typed password under a failure throttle. Both successful paths go through enter, which
 * prepares the main window, logs the login and runs the window. Database errors are reported
 * through the data module's error handler rather than propagated. A shown update script or a
 * failed column test ends the program through terminate.
 */
#include "LoginController.h"

#include "MainWindowHost.h"
#include "data/TPDM.h"
#include "db/FbError.h"
#include "services/TVostekPlus.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tv::app {

LoginController::LoginController(TVostekPlus& services, TPDM& pdm, const util::Clock& clock)
    : m_services(services), m_pdm(pdm), m_throttle(clock)
{
}

bool LoginController::firstActivation()
{
    // The flag is set before the work, so later activations return true even if the first run
    // failed part way.
    if (m_activatedOnce)
        return true;
    m_activatedOnce = true;
    // Pending events are processed before the database opening starts.
    QCoreApplication::processEvents();
    if (!openDatabases())
        return false;
    if (!structureUpdate())
        return false;
    autoLogin();
    return true;
}

bool LoginController::openDatabases()
{
    config::TZRConfig& c = m_services.Config;
    // Single-station mode opens the local files from the main name; server mode opens the three
    // databases one by one.
    if (!c.ServerMode)
        return c.OpenLocalDatabases(u"tvk5.fdb"_s);
    return openServerDatabases();
}

bool LoginController::openServerDatabases()
{
    config::TZRConfig& c = m_services.Config;
    sql::TZR_DBTools& tools = m_services.DBTools;
    if (!tools.OpenDatabase(m_pdm.pFIBDatabase1, u"tvk5.fdb"_s, {}))
        return false;
    // The version found is stored for the configuration. It does not stop the opening of the other
    // two databases.
    c.FoundDbVersion = tools.CheckDatabaseVersion(m_pdm.pFIBQueryP1, c.ProgramDbVersion);
    if (!tools.OpenDatabase(m_pdm.pFIBDatabaseFOTO, u"fotobase.fdb"_s, {}))
        return false;
    if (!tools.OpenDatabase(m_pdm.pFIBDatabaseFILE, u"bazaplikow.fdb"_s, {}))
        return false;
    // The data-access layer restores a lost attachment at the next
    // transaction start; the flag lets the error handler tell the user.
    c.Connected = true;
    return true;
}

bool LoginController::structureUpdate()
{
    bool ran = false;
    try {
        ran = m_pdm.StructureUpdate();
    } catch (const db::FbError& e) {
        // Without the column test nothing can be trusted to work.
        m_pdm.pFibErrorHandler1.report(e);
        // A failed column test ends the program after the error is shown.
        terminate();
        return false;
    }
    // ran means an update window was shown, and the program ends in that case too.
    if (ran) {
        terminate();
        return false;
    }
    return true;
}

void LoginController::autoLogin()
{
    users::TZR_Users& users = m_services.Users;
    // Auto-login is read from key als in section set of the station file, off by default.
    // Users.AutoLogin is set in both cases.
    if (!m_services.Config.StationIni.readBool(u"set"_s, u"als"_s, false)) {
        users.AutoLogin = false;
        return;
    }
    users.AutoLogin = true;
    bool ok = false;
    try {
        ok = users.Login();
    } catch (const db::FbError& e) {
        m_pdm.pFibErrorHandler1.report(e);
    }
    // A failed or failing automatic login leaves the user at the login window to type a password.
    if (ok)
        enter();
}

bool LoginController::login(const QString& password)
{
    // While the throttle asks for a wait, or when the password is empty, nothing is checked and no
    // failure is recorded.
    if (secondsToWait() > 0 || password.isEmpty())
        return false;
    bool ok = false;
    try {
        ok = m_services.Users.CheckPassword(password);
    } catch (const db::FbError& e) {
        m_pdm.pFibErrorHandler1.report(e);
        // A database error returns without counting a failure against the throttle.
        return false;
    }
    if (!ok) {
        m_throttle.failed();
        // A failed login is logged with an empty user name.
        m_services.Log.Write(kLoginKind, QString(), u"Nieudane logowanie"_s);
        return false;
    }
    m_throttle.succeeded();
    enter();
    return true;
}

void LoginController::enter()
{
    users::TZR_Users& users = m_services.Users;
    // Without a main window set, only the log entry is written.
    if (m_mainWindow)
        m_mainWindow->prepare(users);
    m_services.Log.Write(kLoginKind, users.FullName, u"Logowanie"_s);
    QCoreApplication::processEvents();
    if (m_mainWindow)
        m_mainWindow->exec();
}

void LoginController::terminate()
{
    // A terminate callback, when set, replaces quitting the application.
    if (m_terminate)
        m_terminate();
    else
        QCoreApplication::quit();
}

} // namespace tv::app
