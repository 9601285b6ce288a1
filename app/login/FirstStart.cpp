/*
 * Prepares a single-station installation on first start and sets up the embedded engine's
 * environment. prepareLocal returns early when the main database exists. Otherwise it creates the
 * databases while keeping any that exist. Only when the main file now exists does it create the
 * first administrator, folding that failure into the outcome's lines. prepareEmbeddedEngine only
 * sets FIREBIRD_LOCK, so it has effect only before the engine reads the variable.
 */
#include "FirstStart.h"

#include "config/AppFolders.h"
#include "schema/DatabasePaths.h"
#include "schema/InstallationCreator.h"
#include "users/FirstAdministrator.h"
#include "util/AppError.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::app {

FirstStart::Outcome FirstStart::prepareLocal(const QString& folder, const QString& user,
                                             const QString& password)
{
    Outcome outcome;
    const QString mainName = schema::databaseName(folder, u"tvk5.fdb"_s);
    // When the main database already exists, the default Outcome is returned: created false, ok
    // true and no lines.
    if (QFileInfo::exists(mainName))
        return outcome;
    const schema::InstallationReport report = schema::InstallationCreator(folder, user, password)
                                                  .create(schema::InstallationCreator::Existing::Keep);
    outcome.lines = report.lines;
    outcome.ok = report.ok;
    // created is judged by the file itself, not by report.ok, so a partly failed run that still
    // made the main database goes on to the administrator step.
    outcome.created = QFileInfo::exists(mainName);
    if (!outcome.created)
        return outcome;
    try {
        // Only util::AppError is caught here, so other exceptions leave this function.
        outcome.adminPassword = users::FirstAdministrator::createIfNone(mainName, user, password);
    } catch (const util::AppError& e) {
        outcome.ok = false;
        outcome.lines.append(u"BŁĄD: nie można utworzyć pierwszego administratora: "_s + e.message());
    }
    return outcome;
}

void FirstStart::prepareEmbeddedEngine()
{
    // A FIREBIRD_LOCK already in the environment wins over the folder chosen below.
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString folder;
    // For example, an XDG_RUNTIME_DIR of /run/user/1000 gives /run/user/1000/tervana-fblock/.
    // Without that variable, the effective user id goes into the folder name, so users get
    // separate folders.
    if (!runtime.isEmpty())
        folder = config::AppFolders::withSlash(runtime) + u"tervana-fblock/"_s;
    else
        folder =
            config::AppFolders::systemTemp() + u"tervana-fblock-"_s + QString::number(::geteuid()) + u'/';
    QString why;
    // If the folder cannot be made private, the variable stays unset and the engine keeps its
    // default.
    if (!config::AppFolders::ensurePrivateFolder(folder, &why)) {
        qWarning().noquote() << u"Lock folder not usable:"_s << folder << why;
        return;
    }
    // encodeName converts the path to the file system's encoding for the environment.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

QString FirstStart::passwordNotice(const QString& adminPassword, const QString& folder)
{
    return u"Utworzono bazy danych i użytkownika Administrator ze wszystkimi uprawnieniami.\nHasło: "_s +
           adminPassword + u"\nZapisz je teraz: nie zostanie pokazane ponownie ani nigdzie zapisane."_s +
           u"\nBazy danych są w folderze "_s + folder +
           u"\nAutomatyczne kopie zapasowe włącza administrator: Administracja, Ustawienia kopii zapasowych."_s;
}

} // namespace tv::app
