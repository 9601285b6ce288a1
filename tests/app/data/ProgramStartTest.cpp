/*
 * Drives the program's start-up data module in a temporary folder tree and checks what the user
 * sees. Before each test, the fixture points the configuration at the program file inside that
 * tree and prepares the embedded database engine. Each test then builds a TPDM from the shared
 * services, install settings and config host, and calls DataModuleCreate. A ModalDriver answers
 * the expected dialog by object name, and each test expects forcedCloses to be zero.
 */
#include "EmbeddedDb.h"
#include "ModalDriver.h"
#include "StartFolders.h"
#include "config/InstallSettings.h"
#include "data/ProgramConfigHost.h"
#include "data/TPDM.h"
#include "services/TVostekPlus.h"
#include "ui/TZR_F_DataM.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// The configuration steps of a real start, with the dialog library's windows.
class ProgramStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the services at the program file inside the temporary tree, so the start works
        // under m_dir rather than a real install.
        m_services.Config.ProgramFile = m_world.programFile();
        tv::test::EmbeddedDb::prepareEngine();
    }

    tv::test::StartFolders m_world;
    tv::test::TempDir& m_dir = m_world.dir;
    tv::TVostekPlus m_services;
    tv::app::ProgramConfigHost m_host{m_services.Tools};
    tv::config::InstallSettings m_install{m_dir.filePath(u"none.conf"_s)};
};

} // namespace

TEST_F(ProgramStart, MissingDatabaseFolderIsShownAndStartGoesOn)
{
    // The folder the start is expected to report, written with its trailing slash so the message
    // compare is exact.
    const QString folder = m_dir.filePath(u"data/quorixsoft/tvk51s/bazy/"_s);
    ModalDriver driver;
    // The driver is set up before DataModuleCreate because the dialog is modal and appears inside
    // that call.
    driver.expect(u"Tok1"_s, [&folder](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Brak katalogu DB: "_s + folder);
        w.click(u"XiButton1"_s);
    });
    tv::app::TPDM pdm(m_services, m_install, &m_host);
    pdm.DataModuleCreate();
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Tervana 5"_s);
    EXPECT_TRUE(QDir(m_services.Config.UserFolder).exists());
    const tv::ui::TZR_F_DataM* resources = m_services.Tools.sharedResources();
    ASSERT_NE(resources, nullptr);
    // After the start, the shared resources form exists but stays hidden.
    EXPECT_FALSE(resources->isVisible());
}

TEST_F(ProgramStart, MissingLocalDatabaseShowsTheConnectionErrorWindow)
{
    // Creating the database folder first means DataModuleCreate shows no missing-folder dialog, so
    // no driver is needed for it.
    QDir().mkpath(m_dir.filePath(u"data/quorixsoft/tvk51s/bazy"_s));
    tv::app::TPDM pdm(m_services, m_install, &m_host);
    pdm.DataModuleCreate(); // no message: the folder exists

    ModalDriver driver;
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Brak połączenia z bazą danych"_s);
        EXPECT_EQ(w.text(u"Label2"_s), u"Wersja jednostanowiskowa - plik ini nie jest wykorzystywany "_s);
        EXPECT_FALSE(w.text(u"Label6"_s).isEmpty());
        w.close();
    });
    // The new folder holds no tvk5.fdb, so opening fails; its error window is answered by closing
    // it rather than by a button.
    EXPECT_FALSE(m_services.Config.OpenLocalDatabases(u"tvk5.fdb"_s));
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_FALSE(pdm.pFIBDatabase1.isConnected());
}
