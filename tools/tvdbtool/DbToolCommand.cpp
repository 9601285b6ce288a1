/*
 * Parses the tvdbtool command line, works out where the databases are, the login user and the
 * password, then either creates an installation or checks an existing one. For "create", it also
 * adds the first administrator to the main database when this run made that database. Report lines
 * go to the output stream. The verdict goes to output on success and to the error stream on
 * failure, as do usage errors. The exit code is Ok, Failed or Usage.
 */
#include "DbToolCommand.h"

#include "schema/DatabaseDef.h"
#include "schema/DatabasePaths.h"
#include "schema/InstallationChecker.h"
#include "schema/InstallationCreator.h"
#include "users/FirstAdministrator.h"
#include "util/AppError.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace tv::tools {

namespace {

// Reads one line of standard input and strips its line ending, so "secret\r\n" becomes "secret".
// Returns an empty string when stdin cannot be opened. At end of input readLine yields an empty
// line, so the password is empty too.
QString readPasswordFromStdin()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    QByteArray line = in.readLine();
    // A loop rather than one chop, so a CRLF ending loses both characters.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

// The password is shown here once and kept nowhere: only its hash is stored.
void DbToolCommand::createFirstAdministrator(const QString& mainName, const QString& user,
                                             const QString& password, schema::InstallationReport& report)
{
    try {
        // An empty result means no administrator was created here, so nothing is printed. A
        // non-empty result is the password that is shown once below.
        const QString adminPassword = users::FirstAdministrator::createIfNone(mainName, user, password);
        if (adminPassword.isEmpty())
            return;
        m_out << u"Utworzono użytkownika Administrator ze wszystkimi uprawnieniami. Hasło: "_s
              << adminPassword << Qt::endl
              << u"Zapisz je teraz: nie zostanie pokazane ponownie ani nigdzie zapisane."_s << Qt::endl;
    } catch (const util::AppError& e) {
        // The failure is added to the report instead of escaping, so run still prints every report
        // line and decides the exit code from the report.
        report.error(u"nie można utworzyć pierwszego administratora: "_s + e.message());
    }
}

// Both streams are held by reference, so they must outlive the command.
DbToolCommand::DbToolCommand(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

int DbToolCommand::run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Tworzy bazy danych programu Tervana albo sprawdza istniejącą instalację."_s);
    parser.addPositionalArgument(u"command"_s, u"create | check"_s);
    const QCommandLineOption dirOption(u"dir"_s, u"Folder baz lokalnych (silnik wbudowany)."_s, u"folder"_s);
    const QCommandLineOption serverOption(
        u"server"_s, u"Przedrostek baz na serwerze, np. localhost:/srv/tervana/."_s, u"prefix"_s);
    const QCommandLineOption userOption(u"user"_s, u"Użytkownik bazy danych."_s, u"name"_s);
    const QCommandLineOption stdinOption(u"password-stdin"_s, u"Hasło z pierwszego wiersza wejścia."_s);
    const QCommandLineOption keepOption(u"keep-existing"_s,
                                        u"create: pozostaw istniejące bazy, utwórz brakujące."_s);
    parser.addOptions({dirOption, serverOption, userOption, stdinOption, keepOption});
    parser.addHelpOption();

    // A parse failure, such as an unknown option or a missing option value, prints Qt's error text
    // and returns Usage without touching any database.
    if (!parser.parse(arguments)) {
        m_err << parser.errorText() << Qt::endl;
        return Usage;
    }
    if (parser.isSet(u"help"_s)) {
        m_out << parser.helpText();
        return Ok;
    }
    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    // Only one positional argument is accepted, and it must be "create" or "check". "tvdbtool
    // create extra" and a missing command both end in Usage.
    if (positional.size() != 1 || (command != u"create" && command != u"check")) {
        m_err
            << u"Użycie: tvdbtool create|check [--dir FOLDER | --server PREFIX] [--user NAME] [--password-stdin]"_s
            << Qt::endl;
        return Usage;
    }
    if (parser.isSet(dirOption) && parser.isSet(serverOption)) {
        m_err << u"Podaj --dir albo --server, nie oba."_s << Qt::endl;
        return Usage;
    }

    // With neither option set, the value of the unset --dir is empty and the default local folder
    // is used.
    QString prefix = parser.isSet(serverOption) ? parser.value(serverOption) : parser.value(dirOption);
    if (prefix.isEmpty())
        prefix = schema::defaultLocalDatabaseFolder();
    // A trailing slash is added so database file names can be appended directly, e.g.
    // "localhost:/srv/tervana" becomes "localhost:/srv/tervana/".
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    QString user = parser.value(userOption);
    // An absent or empty --user falls back to TERVANA_FB_USER, and to SYSDBA when that variable is
    // unset.
    if (user.isEmpty())
        user = qEnvironmentVariable("TERVANA_FB_USER", u"SYSDBA"_s);
    // Without --password-stdin the password comes from TERVANA_FB_PASSWORD, and is empty when that
    // variable is unset.
    const QString password =
        parser.isSet(stdinOption) ? readPasswordFromStdin() : qEnvironmentVariable("TERVANA_FB_PASSWORD");

    schema::InstallationReport report;
    if (command == u"create") {
        // Without --keep-existing the creator is told to refuse existing databases.
        const auto existing = parser.isSet(keepOption) ? schema::InstallationCreator::Existing::Keep
                                                       : schema::InstallationCreator::Existing::Refuse;
        const QString mainName =
            schema::databaseName(prefix, schema::databaseDef(schema::DatabaseKind::Main).fileName);
        // The existence test runs before create, so a main database that was already there is not
        // taken for a new one. For a server prefix the local file system says nothing, so
        // report.ok decides instead.
        const bool mainExisted = !schema::isServerPath(prefix) && QFileInfo::exists(mainName);
        report = schema::InstallationCreator(prefix, user, password).create(existing);
        // Also after a later database failed: the main one is there to log into.
        const bool mainCreated =
            schema::isServerPath(prefix) ? report.ok : (!mainExisted && QFileInfo::exists(mainName));
        // Only a main database that this run created gets the first administrator.
        if (mainCreated)
            createFirstAdministrator(mainName, user, password, report);
    } else {
        report = schema::InstallationChecker(prefix, user, password).check();
    }
    // Report lines are printed for both commands, before the verdict.
    for (const QString& line : report.lines)
        m_out << line << Qt::endl;
    if (!report.ok) {
        m_err << (command == u"create" ? u"Tworzenie baz nie powiodło się."_s : u"Instalacja niepoprawna."_s)
              << Qt::endl;
        return Failed;
    }
    m_out << (command == u"create" ? u"Bazy utworzone: "_s : u"Instalacja poprawna: "_s) << prefix
          << Qt::endl;
    return Ok;
}

} // namespace tv::tools
