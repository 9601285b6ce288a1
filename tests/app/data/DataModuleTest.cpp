/*
 * Checks what TPDM's DataModuleCreate writes into the services object from the installation
 * settings. That covers the title, database version, folders, the three connections with their
 * queries, permission names and log kinds with colours. Without an installation file it sets up a
 * single station. With server mode on, it uses the server subfolder, the installation's login,
 * timeouts and emergency password. It also hands the server path from prog/serwer.ini to the
 * database tools. The last test checks that the record form reads its own services object's editor
 * values.
 */
#include "RecordingHost.h"
#include "StartFolders.h"
#include "config/InstallSettings.h"
#include "data/TPDM.h"
#include "services/TVostekPlus.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::TPDM;
using tv::config::InstallSettings;

namespace {

class DataModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program file points into the test folders, and the serwer.ini written beside it
        // supplies the server path checked in server mode.
        m_services.Config.ProgramFile = m_world.programFile();
        m_dir.writeFile(u"prog/serwer.ini"_s, "[sql]\nbaza=localhost:/srv/tervana/\n");
    }

    tv::test::StartFolders m_world;
    tv::test::TempDir& m_dir = m_world.dir;
    tv::test::RecordingHost m_host;
    tv::TVostekPlus m_services;
};

} // namespace

TEST_F(DataModule, SingleStationValues)
{
    InstallSettings install(m_dir.filePath(u"none.conf"_s));
    // Loading a missing file succeeds and leaves the single-station defaults.
    ASSERT_TRUE(install.load()); // missing: single station
    TPDM pdm(m_services, install, &m_host);
    pdm.DataModuleCreate();

    const auto& c = m_services.Config;
    EXPECT_EQ(c.AppTitle, u"Tervana 5"_s);
    EXPECT_EQ(c.ProgramDbVersion, 5);
    EXPECT_FALSE(c.ServerMode);
    EXPECT_EQ(c.SubFolder, u"quorixsoft/tvk51s/"_s);
    EXPECT_TRUE(c.EmergencyPassword.isEmpty());
    // Config points at the data module's own connection and query members, so pdm must outlive any
    // use of these pointers.
    EXPECT_EQ(c.MainDb, &pdm.pFIBDatabase1);
    EXPECT_EQ(c.MainQuery, &pdm.pFIBQueryP1);
    EXPECT_EQ(c.PhotoDb, &pdm.pFIBDatabaseFOTO);
    EXPECT_EQ(c.PhotoQuery, &pdm.pFIBQueryFOTO);
    EXPECT_EQ(c.FileDb, &pdm.pFIBDatabaseFILE);
    EXPECT_EQ(c.FileQuery, &pdm.pFIBQueryFILE);
    EXPECT_TRUE(c.UsePhotoDb);
    EXPECT_TRUE(c.UseFileDb);
    const auto& users = m_services.Users;
    EXPECT_EQ(users.PermissionCount, 9);
    EXPECT_EQ(users.PermissionNames[0], u"Administracja"_s);
    EXPECT_EQ(users.PermissionNames[6], u"Uprawnienia do plików i linków poziom 1"_s);
    EXPECT_EQ(users.PermissionNames[8], u"Dodawanie komentarzy"_s);
    EXPECT_EQ(users.DepartmentDictType, 4);
    const auto& log = m_services.Log;
    EXPECT_EQ(log.KindCount, 5);
    EXPECT_EQ(log.KindNames[0], u"Logowanie do systemu"_s);
    EXPECT_EQ(log.KindNames[4], u"Kasowanie komentarzy"_s);
    EXPECT_EQ(log.KindColours[1], 0xBFDFFFu); // 255, 223, 191 as 0xBBGGRR
    // Prepare ran with the program's host.
    EXPECT_EQ(c.UserFolder, m_dir.filePath(u"data/quorixsoft/tvk51s/"_s));
    // Preparing through the host sets its window title and makes the user folder its only library
    // path.
    EXPECT_EQ(m_host.title, u"Tervana 5"_s);
    EXPECT_EQ(m_host.libraryPaths, QStringList{c.UserFolder});
}

TEST_F(DataModule, ServerModeAndLoginComeFromTheInstallation)
{
    InstallSettings install(m_dir.filePath(u"tervana.conf"_s));
    install.setServerMode(true);
    install.setDatabaseUser(u"TERVANA"_s);
    install.setDatabasePassword(u"pw"_s);
    install.setServerTimeout(45);
    install.setConnectTimeout(7);
    // setEmergencyPassword can refuse a value; the assert keeps the later match check meaningful.
    ASSERT_TRUE(install.setEmergencyPassword(u"ab12cd34e"_s));
    TPDM pdm(m_services, install, &m_host);
    pdm.DataModuleCreate();
    // A silent server is given up after the installation's times, on each database.
    for (const tv::db::FbConnection* db :
         {&pdm.pFIBDatabase1, &pdm.pFIBDatabaseFOTO, &pdm.pFIBDatabaseFILE}) {
        // All three connections get the same server and connect timeouts from the installation.
        EXPECT_EQ(db->timeouts().serverSeconds, 45);
        EXPECT_EQ(db->timeouts().connectSeconds, 7);
    }

    const auto& c = m_services.Config;
    EXPECT_TRUE(c.ServerMode);
    EXPECT_EQ(c.SubFolder, u"quorixsoft/tvk5/"_s);
    EXPECT_EQ(c.UserFolder, m_dir.filePath(u"data/quorixsoft/tvk5/"_s));
    EXPECT_EQ(c.DatabaseUser, u"TERVANA"_s);
    // The emergency password is compared through emergencyPasswordMatches, not directly. The
    // lower-case value set above matches the upper-case entry.
    EXPECT_TRUE(InstallSettings::emergencyPasswordMatches(c.EmergencyPassword, u"AB12CD34E"_s));
    // The database tools open server databases from the same place and login.
    const auto& server = m_services.DBTools.serverSettings();
    EXPECT_EQ(server.serverPath, u"localhost:/srv/tervana/"_s);
    EXPECT_EQ(server.serverIniPath, m_dir.filePath(u"prog/serwer.ini"_s));
    EXPECT_EQ(server.user, u"TERVANA"_s);
    EXPECT_EQ(server.password, u"pw"_s);
}

TEST(Services, EditorValuesStartEmptyAndReachTheRecordForm)
{
    tv::TVostekPlus a;
    // A fresh services object holds 25 editor values with empty types, and its parent id is 0.
    EXPECT_EQ(a.HookValues.size(), 25u);
    EXPECT_EQ(a.ParentId, 0);
    EXPECT_TRUE(a.HookValues.front().Type.isEmpty());
    // The record form reads the values of its own services object.
    a.ParentId = 12;
    a.HookValues.at(0).Text = u"z haka"_s;
    // The record form sees values changed after it was built, so it reads the live members. A
    // second services object still reports 0.
    EXPECT_EQ(a.RecordForm.parentId(), 12);
    EXPECT_EQ(a.RecordForm.hookValues().at(0).Text, u"z haka"_s);
    EXPECT_EQ(&a.RecordForm.users(), &a.Users);
    tv::TVostekPlus b;
    EXPECT_EQ(b.RecordForm.parentId(), 0);
}
