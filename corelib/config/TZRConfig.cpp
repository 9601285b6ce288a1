/*
 * Prepare turns the few values the data module sets (AppTitle, SubFolder, ServerMode, ProgramFile,
 * ServerIniName, ServerOverride) into folder paths, settings file names and the server path, and
 * records each in InfoLines. Its steps run in a fixed order because ProgramFile, then the program
 * folder and UserFolder, feed every later name. The window side is reached only through the
 * optional host; without one, messages and database errors go to the log. OpenLocalDatabases
 * attaches the local databases one after another with the stored database login, reporting the
 * first failure.
 */
#include "TZRConfig.h"

#include "config/AppFolders.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "util/AppError.h"
#include "util/Clock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace tv::config {

using namespace Qt::StringLiterals;

namespace {

// A project file of this name beside the program marks a development folder,
// where the libraries may live elsewhere.
const QString kDevelopmentMarkerSuffix = u".pro"_s;

} // namespace

// Prepare appends file and folder names straight onto this value, so it only means something once
// ProgramFile is filled, either by Prepare or by a test.
QString TZRConfig::programFolder() const
{
    return AppFolders::folderOf(ProgramFile);
}

// With no host the text only reaches the log, so Prepare can run without a window side, as in
// tests.
void TZRConfig::message(const QString& text)
{
    if (m_host)
        m_host->showMessage(text);
    else
        qWarning().noquote() << text;
}

void TZRConfig::Prepare()
{
    // Decimal point ".", dates yyyy-MM-dd, times HH:mm:ss everywhere.
    QLocale::setDefault(QLocale::c());

    // Cleared first so that calling Prepare again does not pile up duplicate lines.
    InfoLines.clear();
    InfoLines.append(u"appname: "_s + AppTitle);

    if (m_host)
        m_host->createSharedResources();

    // Filled before anything else because programFolder, ExeBaseName and the server INI path are
    // all derived from it.
    if (ProgramFile.isEmpty())
        ProgramFile = QCoreApplication::applicationFilePath();
    const QString programDir = programFolder();

    // An empty SubFolder keeps the user's files beside the program; otherwise they go under the
    // application data folder, with withSlash applied to SubFolder before it is joined.
    UserFolder =
        SubFolder.isEmpty() ? programDir : AppFolders::applicationData() + AppFolders::withSlash(SubFolder);

    LocalDbFolder = UserFolder + u"bazy/"_s;
    // Only the single-station variant reads local databases, so a missing database folder is
    // reported only when ServerMode is off.
    if (!ServerMode && !QFileInfo(LocalDbFolder).isDir())
        message(u"Brak katalogu DB: "_s + LocalDbFolder);

    // A failure here is only logged; the later steps still build their names from UserFolder.
    if (!QFileInfo(UserFolder).isDir() && !QDir().mkpath(UserFolder))
        qWarning().noquote() << u"Cannot create the user folder"_s << UserFolder;

    BinFolder = programDir + u"bin/"_s;
    FactoryFolder = BinFolder + u"FACTORY/"_s;
    ReportFolder = BinFolder + u"FR/"_s;
    InfoLines.append(u"path_user: "_s + UserFolder);
    InfoLines.append(u"local_database_path: "_s + LocalDbFolder);

    ExeBaseName = QFileInfo(ProgramFile).completeBaseName();
    // Example: for a program file "tv.bin", completeBaseName gives "tv", so the station file is
    // "tvSets.ini". Cutting its last four characters (".ini") and appending "LSets.ini" makes the
    // layout file "tvSetsLSets.ini".
    const QString stationName = UserFolder + ExeBaseName + u"Sets.ini"_s;
    StationIni.setFileName(stationName);
    LayoutIni.setFileName(stationName.left(stationName.size() - 4) + u"LSets.ini"_s);
    InfoLines.append(u"setini: "_s + stationName);

    QString why;
    // An empty result is only logged; InfoLines then records an empty temp path.
    TempFolder = AppFolders::temporaryFolder(&why);
    if (TempFolder.isEmpty())
        qWarning().noquote() << u"No temporary folder:"_s << why;
    InfoLines.append(u"temp: "_s + TempFolder);

    if (ServerIniName.isEmpty())
        ServerIniName = u"serwer.ini"_s;
    ServerIni.setFileName(programDir + ServerIniName);
    // ServerOverride takes precedence. Otherwise the path is key "baza" of section "sql" in the
    // server INI beside the program.
    ServerPath = !ServerOverride.isEmpty() ? ServerOverride : ServerIni.readString(u"sql"_s, u"baza"_s);
    InfoLines.append(u"serwer: "_s + ServerPath);

    if (m_host && !AppTitle.isEmpty())
        m_host->setApplicationTitle(AppTitle);
    // When the marker file is present, "[CM!]" is put in front of whatever title the host reports
    // at this point, which already includes AppTitle.
    if (m_host && QFileInfo::exists(programDir + u"testemode.txt"_s))
        m_host->setApplicationTitle(u"[CM!]"_s + m_host->applicationTitle());

    checkLibraries(programDir);

    if (m_host)
        m_host->setLibraryPath(UserFolder);

    writeProjectInfo(programDir);
}

void TZRConfig::checkLibraries(const QString& programDir)
{
    // A "<ExeBaseName>.pro" file beside the program marks a development folder, and the library
    // check is skipped there.
    if (QFileInfo::exists(programDir + ExeBaseName + kDevelopmentMarkerSuffix))
        return;
    if (!QFileInfo::exists(programDir + u"libvdx.so"_s))
        message(u"Brak pliku libvdx.so w katalogu aplikacji"_s);
    if (!QFileInfo::exists(programDir + u"libzrforms.so"_s))
        message(u"Brak pliku libzrforms.so  w katalogu aplikacji"_s);
}

void TZRConfig::writeProjectInfo(const QString& programDir)
{
    // The info file is only updated, never created: when it is absent, nothing is written.
    ini::IniFile info(programDir + u"__projekt_info.ini"_s);
    if (!info.exists())
        return;
    ini::IniDocument doc;
    // The file is optional, so read and write failures are logged and Prepare goes on.
    if (!info.loadForUpdate(doc)) {
        qWarning().noquote() << u"Cannot read"_s << info.fileName() << info.errorString();
        return;
    }
    doc.setValue(u"dane"_s, u"start"_s, util::Clock::now().toString(u"yyyy-MM-dd HH:mm:ss"_s));
    doc.setValue(u"dane"_s, u"appname"_s, AppTitle);
    doc.setValue(u"dane"_s, u"exename"_s, QFileInfo(ProgramFile).fileName());
    doc.setValue(u"ver"_s, u"s"_s, ServerMode ? u"1"_s : u"0"_s);
    doc.setValue(u"path"_s, u"fu"_s, UserFolder);
    doc.setValue(u"path"_s, u"localdb"_s, LocalDbFolder);
    if (!info.save(doc))
        qWarning().noquote() << u"Cannot update"_s << info.fileName() << info.errorString();
}

// A null connection is reported like any attach failure. detach comes first so an already attached
// connection is switched to this file. An AppError's own message is shown. Any other
// std::exception is wrapped as unexpected, its detail is logged, and its message is shown.
bool TZRConfig::openLocal(db::FbConnection* connection, const QString& fileName, const QString& title)
{
    const QString name = LocalDbFolder + fileName;
    QString errorText;
    try {
        if (!connection)
            throw db::FbError::notConnected();
        connection->detach();
        connection->attach(name, DatabaseUser, DatabasePassword);
        return true;
    } catch (const util::AppError& e) {
        errorText = e.message();
    } catch (const std::exception& e) {
        const util::AppError unexpected = util::AppError::unexpected(QString::fromLocal8Bit(e.what()));
        qWarning().noquote() << unexpected.detail();
        errorText = unexpected.message();
    }
    sql::DbErrorDialogArgs report;
    report.title = title;
    report.subtitle = u"Wersja jednostanowiskowa - plik ini nie jest wykorzystywany "_s;
    report.iniFilePath = u"x"_s;
    report.databaseName = name;
    report.errorText = errorText;
    report.scheme = 2;
    if (m_host)
        m_host->showDatabaseError(report);
    else
        qWarning().noquote() << title << name << errorText;
    return false;
}

// The databases are attached in a fixed order: main, then photo, then file. The first failure
// stops the sequence, so later ones are not tried. A database whose Use flag is off counts as
// success.
bool TZRConfig::OpenLocalDatabases(const QString& fileName)
{
    if (!openLocal(MainDb, fileName, u"Brak połączenia z bazą danych"_s))
        return false;
    if (UsePhotoDb && !openLocal(PhotoDb, u"fotobase.fdb"_s, u"Brak połączenia z bazą grafik"_s))
        return false;
    if (!UseFileDb)
        return true;
    return openLocal(FileDb, u"bazaplikow.fdb"_s, u"Brak połączenia z bazą plików"_s);
}

} // namespace tv::config
