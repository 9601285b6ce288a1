#include "TPDM.h"

#include "config/InstallSettings.h"
#include "ui/TVostekPlus.h"

namespace tv::app {

using namespace Qt::StringLiterals;

TPDM::TPDM(TVostekPlus& services, const config::InstallSettings& install, config::ConfigHost* host)
    : m_services(services)
    , m_install(install)
    , m_host(host)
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
    c.SubFolder = c.ServerMode ? u"quorixsoft/tvk5/"_s : u"quorixsoft/tvk51s/"_s;
    c.MainDb = &pFIBDatabase1;
    c.MainQuery = &pFIBQueryP1;
    c.PhotoDb = &pFIBDatabaseFOTO;
    c.PhotoQuery = &pFIBQueryFOTO;
    c.UsePhotoDb = true;
    c.FileDb = &pFIBDatabaseFILE;
    c.FileQuery = &pFIBQueryFILE;
    c.UseFileDb = true;

    m_services.Users.SetProgramPermissions();
    m_services.Log.SetProgramKinds();

    c.setHost(m_host);
    c.Prepare();

    m_services.DBTools.setServerSettings(
        {c.ServerPath, c.ServerIni.fileName(), c.DatabaseUser, c.DatabasePassword});
}

} // namespace tv::app
