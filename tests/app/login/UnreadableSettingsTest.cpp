/*
 * Checks that a settings file that cannot be used stops the start with one message and leaves the
 * disk as it was. Each BadSettings case puts its own kind of damage at the default settings path.
 * refusedStart answers the message and returns its text, which must name the file in „ ” quotes
 * and give the case's reason. It must also end with the fixed closing sentence. A separate test
 * covers a file nobody may read.
 */
#include "LoginFixture.h"
#include "config/InstallSettings.h"
#include "schema/DatabasePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::test::LoginFixture;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// One damaged-file case: name becomes the test name's suffix, and reason is a phrase the message
// must contain.
struct BadSettings
{
    const char* name;
    // Puts something unusable at the settings file's place.
    std::function<void(const QString& file)> make;
    QString reason;
};

class UnreadableSettings : public LoginFixture, public ::testing::WithParamInterface<BadSettings>
{
};

// Starts the program, which must stop; answers the message it showed.
QString refusedStart(tv::app::TervanaProgram& program)
{
    ModalDriver driver;
    QString shown;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        shown = w.text(u"Label1"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_FALSE(program.start());
    EXPECT_TRUE(driver.done());
    return shown;
}

TEST_P(UnreadableSettings, StopTheStartWithTheFileAndTheReasonAndCreateNothing)
{
    const QString file = tv::config::InstallSettings::defaultFileName();
    // Creates the parent folder so each case can put its damage at the exact file path.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    GetParam().make(file);
    // Lists the data folder before start, so anything the refused start created shows up as a
    // difference.
    const QStringList before = QDir(m_world.data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString shown = refusedStart(*m_program);
    EXPECT_TRUE(shown.contains(u"„"_s + file + u"”"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(GetParam().reason)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"Program nie zostanie uruchomiony."_s)) << shown.toStdString();

    // No main database may be created in the default local folder.
    EXPECT_FALSE(QFileInfo::exists(tv::schema::defaultLocalDatabaseFolder() + u"tvk5.fdb"_s));
    EXPECT_EQ(QDir(m_world.data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(m_services.DebugLink.isOpen());
}

// A fatal assertion here leaves only this helper, not the test that called it.
void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Program, UnreadableSettings,
    ::testing::Values(
        BadSettings{"Folder", [](const QString& file) { QDir().mkpath(file); }, u"to nie jest zwykły plik"_s},
        BadSettings{"DanglingLink",
                    [](const QString& file) {
                        // A link to a target that does not exist, so the path is there but cannot
                        // be read.
                        ASSERT_EQ(::symlink("/nonexistent/tervana.conf", QFile::encodeName(file).constData()),
                                  0);
                    },
                    u"Nie można odczytać pliku"_s},
        BadSettings{"Garbage",
                    [](const QString& file) { write(file, QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)); },
                    u"wiersz 1 nie jest"_s},
        BadSettings{"NoServerMode", [](const QString& file) { write(file, "[install]\nDbUser=SYSDBA\n"); },
                    u"brak wpisu ServerMode"_s}),
    [](const ::testing::TestParamInfo<BadSettings>& info) { return std::string(info.param.name); });

// Without read rights (root reads every file, so only others can check it).
TEST_F(LoginFixture, SettingsWithoutReadRightsStopTheStart)
{
    // Skipped as root, because root reads a file whatever its mode.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files of any mode";
    const QString file = tv::config::InstallSettings::defaultFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    write(file, "[install]\nServerMode=1\n");
    // An empty permission set takes every read and write right from everyone.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
    const QString shown = refusedStart(*m_program);
    EXPECT_TRUE(shown.contains(file)) << shown.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tv::schema::defaultLocalDatabaseFolder() + u"tvk5.fdb"_s));
}

} // namespace
