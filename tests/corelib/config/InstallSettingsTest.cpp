/*
 * Tests InstallSettings: where its file lives by default, the defaults when the file is missing, a
 * round trip that keeps the file private and keeps secrets out of the log, and the emergency
 * password kept only as a hash. It also covers tightening a readable file, keeping unknown lines,
 * refusing a password with a line break, timeout defaults, strict parsing that reports its reason,
 * and files that cannot be read. The capture handler stores Qt log messages in g_logged, and
 * modeOf reads the permission bits.
 */
#include "config/InstallSettings.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using tv::config::InstallSettings;

namespace {

// A global is used because qInstallMessageHandler takes a plain function pointer, which cannot
// capture a list.
QStringList g_logged;

void capture(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged.append(text);
}

int modeOf(const QString& path)
{
    struct stat st
    {
    };
    // Masking with 07777 keeps the permission bits along with the setuid, setgid and sticky bits
    // and drops the file-type bits, so a private regular file gives 0600; a failed stat gives -1.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(InstallSettings, FixedPlaceUnderTheDataFolder)
{
    tv::test::TempDir dir;
    // The previous value is saved and put back so later tests see the environment they started
    // with.
    const QByteArray old = qgetenv("TERVANA_DATA_DIR");
    qputenv("TERVANA_DATA_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(InstallSettings::defaultFileName(), dir.path() + u"quorixsoft/tervana.conf"_s);
    qputenv("TERVANA_DATA_DIR", old);
}

TEST(InstallSettings, MissingFileGivesSingleStationDefaults)
{
    tv::test::TempDir dir;
    // Neither the file nor its folder exists; load still succeeds with single-station defaults and
    // creates nothing.
    InstallSettings s(dir.filePath(u"quorixsoft/tervana.conf"_s));
    ASSERT_TRUE(s.load());
    EXPECT_FALSE(s.serverMode());
    EXPECT_TRUE(s.databaseUser().isEmpty());
    EXPECT_TRUE(s.databasePassword().isEmpty());
    EXPECT_TRUE(s.emergencyPasswordHash().isEmpty());
    EXPECT_FALSE(QFile::exists(s.fileName()));
}

TEST(InstallSettings, RoundTripPrivateAndNeverLogged)
{
    tv::test::TempDir dir;
    const QString name = dir.filePath(u"quorixsoft/tervana.conf"_s);
    const QString dbPassword = u"Tajne-Hasło-42"_s;
    const QString emergency = u"ab12cd34e"_s;

    g_logged.clear();
    // The handler covers both save and load, so any message either one logs is checked below; the
    // previous handler is put back afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    {
        InstallSettings s(name);
        s.setServerMode(true);
        s.setDatabaseUser(u"TERVANA"_s);
        s.setDatabasePassword(dbPassword);
        ASSERT_TRUE(s.setEmergencyPassword(emergency));
        QString error;
        ASSERT_TRUE(s.save(&error)) << error.toStdString();
    }
    InstallSettings back(name);
    ASSERT_TRUE(back.load());
    qInstallMessageHandler(previous);

    EXPECT_TRUE(back.serverMode());
    EXPECT_EQ(back.databaseUser(), u"TERVANA"_s);
    EXPECT_EQ(back.databasePassword(), dbPassword);
    // The saved file is readable and writable only by its owner, because it holds the database
    // password.
    EXPECT_EQ(modeOf(name), 0600);

    // The emergency password is kept only as its hash, matched in any case.
    const QByteArray onDisk = readAll(name);
    EXPECT_FALSE(onDisk.contains(emergency.toUtf8()));
    EXPECT_FALSE(onDisk.contains(emergency.toUpper().toUtf8()));
    // The stored hash uses the argon2id encoded form.
    EXPECT_TRUE(back.emergencyPasswordHash().startsWith(u"$argon2id$"_s));
    EXPECT_TRUE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), emergency));
    // Matching ignores letter case: the upper-case form of the same password is accepted.
    EXPECT_TRUE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), u"AB12CD34E"_s));
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), u"ab12cd34f"_s));
    // An empty attempt never matches a set hash.
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), QString()));

    // Every captured log line is searched for both secrets, the emergency one in any case.
    for (const QString& line : g_logged) {
        EXPECT_FALSE(line.contains(dbPassword)) << line.toStdString();
        EXPECT_FALSE(line.contains(emergency, Qt::CaseInsensitive)) << line.toStdString();
    }
}

TEST(InstallSettings, EmptyEmergencyPasswordSwitchesItOff)
{
    // The path is never read or written; setting and clearing the emergency password works in
    // memory only.
    InstallSettings s(u"/nonexistent/x.conf"_s);
    ASSERT_TRUE(s.setEmergencyPassword(u"ab12cd34e"_s));
    ASSERT_TRUE(s.setEmergencyPassword(QString()));
    EXPECT_TRUE(s.emergencyPasswordHash().isEmpty());
    // Once the hash is cleared nothing matches it, not even an empty password.
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(QString(), QString()));
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(QString(), u"x"_s));
}

TEST(InstallSettings, ReadableFileIsTightenedAndUnknownLinesKept)
{
    tv::test::TempDir dir;
    const QString name =
        dir.writeFile(u"tervana.conf"_s, "; by the installer\n[install]\nServerMode=1\nDbUser=SYSDBA\n");
    // Permissions are 0644 here, so load has to narrow them to 0600.
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    InstallSettings s(name);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(modeOf(name), 0600);
    EXPECT_TRUE(s.serverMode());
    EXPECT_EQ(s.databaseUser(), u"SYSDBA"_s);

    s.setDatabasePassword(u"x"_s);
    ASSERT_TRUE(s.save());
    // The installer's comment and original lines stay in place and in order at the start of the
    // file after save.
    EXPECT_TRUE(readAll(name).startsWith("; by the installer\n[install]\nServerMode=1\nDbUser=SYSDBA\n"));
    EXPECT_EQ(modeOf(name), 0600);
}

TEST(InstallSettings, PasswordWithALineBreakIsRefused)
{
    tv::test::TempDir dir;
    InstallSettings s(dir.filePath(u"tervana.conf"_s));
    // The line break would put a second ServerMode line into the file, so save must refuse it and
    // write no file at all.
    s.setDatabasePassword(u"a\nServerMode=0"_s);
    QString error;
    EXPECT_FALSE(s.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(s.fileName()));
}

TEST(InstallSettings, TimeoutsHaveDefaultsAndRoundTrip)
{
    tv::test::TempDir dir;
    const QString name = dir.filePath(u"tervana.conf"_s);
    {
        InstallSettings s(name);
        ASSERT_TRUE(s.load());
        // Without a file the timeouts default to 30 and 10.
        EXPECT_EQ(s.serverTimeout(), 30);
        EXPECT_EQ(s.connectTimeout(), 10);
        s.setServerTimeout(45);
        s.setConnectTimeout(4);
        ASSERT_TRUE(s.save());
    }
    InstallSettings back(name);
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.serverTimeout(), 45);
    EXPECT_EQ(back.connectTimeout(), 4);
}

// A file that exists is either understood whole or refused with the reason;
// nothing is guessed from a part of it.
TEST(InstallSettings, ContentsAreAcceptedOrRefusedWithTheReason)
{
    struct Case
    {
        QByteArray text;
        QString reason; // empty: accepted
    };
    const Case cases[] = {
        {"[install]\nServerMode=0\n", {}},
        {"; comment\r\n\r\n[Install]\r\nServerMode = 1\r\nDbUser=SYSDBA\r\n[other]\r\nx=1\r\n", {}},
        {"[install]\nServerMode=1\nServerTimeout=5\nConnectTimeout=3600\n", {}},
        {"", u"brak sekcji [install]"_s},
        {"[other]\nServerMode=1\n", u"brak sekcji [install]"_s},
        {"[install]\nDbUser=SYSDBA\n", u"brak wpisu ServerMode"_s},
        {"[install]\nServerMode=tak\n", u"ServerMode ma wartość „tak” zamiast 0 lub 1"_s},
        {"[install]\nServerMode=1\nServerTimeout=0\n", u"ServerTimeout ma wartość „0”"_s},
        {"[install]\nServerMode=1\nConnectTimeout=10s\n", u"ConnectTimeout ma wartość „10s”"_s},
        {"[install]\nServerMode=1\nDbUser SYSDBA\n", u"wiersz 3 nie jest"_s},
        {QByteArray("[install]\nServerMode=1\nDbUser=") + QByteArray(1, '\0') + "\x01x\n",
         u"wiersz 3 nie jest"_s},
    };
    for (const Case& c : cases) {
        tv::test::TempDir dir;
        const QString name = dir.writeFile(u"tervana.conf"_s, c.text);
        InstallSettings s(name);
        QString error;
        const bool ok = s.load(&error);
        EXPECT_EQ(ok, c.reason.isEmpty()) << c.text.toStdString() << " / " << error.toStdString();
        if (!ok) {
            // Each refusal names the file, inside the typographic quotes the messages use.
            EXPECT_TRUE(error.contains(u"„"_s + name + u"”"_s)) << error.toStdString();
            EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
            // A refused file leaves the single-station default in place.
            EXPECT_FALSE(s.serverMode());
        }
    }
}

TEST(InstallSettings, AFileThatCannotBeReadIsRefused)
{
    tv::test::TempDir dir;
    const QString folder = dir.filePath(u"tervana.conf"_s);
    // A folder at the file's path exists but cannot be read as a file, so load fails with the read
    // error.
    ASSERT_TRUE(QDir().mkpath(folder));
    InstallSettings s(folder);
    QString error;
    EXPECT_FALSE(s.load(&error));
    EXPECT_TRUE(error.contains(u"Nie można odczytać pliku „"_s + folder)) << error.toStdString();

    // 5 << 20 is 5,242,880 bytes inside a comment line; although the content is valid, the file is
    // refused for its size.
    const QString big = dir.writeFile(u"big.conf"_s, "[install]\nServerMode=1\n;" + QByteArray(5 << 20, 'x'));
    InstallSettings large(big);
    EXPECT_FALSE(large.load(&error));
    EXPECT_TRUE(error.contains(u"jest za duży"_s)) << error.toStdString();
}
