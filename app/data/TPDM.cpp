/*
 * Configures the services for this program and checks the database structure. The constructor only
 * stores references. DataModuleCreate fills the configuration from fixed values and the
 * installation settings and points it at the three connections and queries. It then lets the
 * dictionaries, permissions, log kinds and file loader register, attaches the host, runs Prepare
 * and hands the resulting server settings to the database tools. StructureUpdate runs later, on
 * the open main database, and shows any missing script.
 */
#include "TPDM.h"

#include "config/InstallSettings.h"
#include "services/TVostekPlus.h"
#include "tabs/FileLoaderBinding.h"
#include "update/PolishCollation.h"
#include "update/TFUpdateScript.h"

namespace tv::app {

using namespace Qt::StringLiterals;

TPDM::TPDM(TVostekPlus& services, const config::InstallSettings& install, config::ConfigHost* host)
    : pFibErrorHandler1(services.Config), m_services(services), m_install(install), m_host(host)
{
}

void TPDM::DataModuleCreate()
{
    config::TZRConfig& c = m_services.Config;
    c.AppTitle = u"Tervana 5"_s;
    c.ProgramDbVersion = ProgramDbVersion;
    // The mode, the database login and the emergency password are the
    // installation's, never the program's.
    c.ServerMode = m_install.serverMode();
    c.EmergencyPassword = m_install.emergencyPasswordHash();
    c.DatabaseUser = m_install.databaseUser();
    c.DatabasePassword = m_install.databasePassword();
    // A server that stops answering is given up after these times.
    for (db::FbConnection* connection : {&pFIBDatabase1, &pFIBDatabaseFOTO, &pFIBDatabaseFILE})
        connection->setTimeouts({m_install.serverTimeout(), m_install.connectTimeout()});
    // The subfolder depends on ServerMode, so the mode must be read from the installation first,
    // as done above.
    c.SubFolder = c.ServerMode ? u"quorixsoft/tvk5/"_s : u"quorixsoft/tvk51s/"_s;
    c.MainDb = &pFIBDatabase1;
    c.MainQuery = &pFIBQueryP1;
    c.PhotoDb = &pFIBDatabaseFOTO;
    c.PhotoQuery = &pFIBQueryFOTO;
    c.UsePhotoDb = true;
    c.FileDb = &pFIBDatabaseFILE;
    c.FileQuery = &pFIBQueryFILE;
    c.UseFileDb = true;

    m_services.Dictionaries.SetProgramDictionaries();
    m_services.Users.SetProgramPermissions();
    m_services.Log.SetProgramKinds();
    FileLoaderBinding::install(m_services.Files);

    // The host and every registration are in place before Prepare runs.
    c.setHost(m_host);
    c.Prepare();

    // ServerPath and ServerIni are read only after Prepare has run.
    m_services.DBTools.setServerSettings(
        {c.ServerPath, c.ServerIni.fileName(), c.DatabaseUser, c.DatabasePassword});
}

QStringList TPDM::structureUpdateScript()
{
    // The script alternates a "##" line with one ALTER TABLE statement. The first adds the three
    // text columns, and the second adds the metric columns that RE_Metryka edits.
    return {
        u"##"_s,
        u"ALTER TABLE P_PROD ADD G_ZOPIS VARCHAR(100) CHARACTER SET WIN1250,    ADD G_TOOL VARCHAR(100) "
        u"CHARACTER SET WIN1250,    ADD G_OPIS VARCHAR(100) CHARACTER SET WIN1250"_s,
        u"##"_s,
        u"ALTER TABLE P_PROD ADD G_OCC INTEGER, ADD G_OWYD INTEGER, ADD G_G DOUBLE PRECISION, ADD G_PAKIET "
        u"DOUBLE PRECISION, ADD G_GRAM DOUBLE PRECISION, ADD G_ZAM INTEGER, ADD G_OG INTEGER, ADD G_CP "
        u"INTEGER,  ADD G_CU INTEGER,  ADD G_X INTEGER "_s};
}

bool TPDM::StructureUpdate()
{
    QStringList script;
    // Only G_ZOPIS is tested, so a table that has it is taken to have every column from both
    // statements.
    if (!update::TFUpdateScript::FieldExists(pFIBDatabase1, u"P_PROD"_s, u"G_ZOPIS"_s))
        script << structureUpdateScript();
    // Databases made before the lists' Polish order come over in the same run.
    if (update::PolishCollation::isNeeded(pFIBDatabase1))
        script << update::PolishCollation::script();
    // Nothing is missing, so false is returned and no window is opened.
    if (script.isEmpty())
        return false;
    // The script's outcome is not checked here: true is returned whenever a script was handed
    // over.
    m_services.DBTools.RunUpdateScript(pFIBQueryP1, script, u"Aktualizacja bazy programu TVK"_s);
    return true;
}

} // namespace tv::app
