#include "config/InstallSettings.h"

#include "TempDir.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using tv::config::InstallSettings;

namespace {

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
    const QByteArray old = qgetenv("TERVANA_DATA_DIR");
    qputenv("TERVANA_DATA_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(InstallSettings::defaultFileName(), dir.path() + u"quorixsoft/tervana.conf"_s);
    qputenv("TERVANA_DATA_DIR", old);
}

TEST(InstallSettings, MissingFileGivesSingleStationDefaults)
{
    tv::test::TempDir dir;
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
    EXPECT_EQ(modeOf(name), 0600);

    // The emergency password is kept only as its hash, matched in any case.
    const QByteArray onDisk = readAll(name);
    EXPECT_FALSE(onDisk.contains(emergency.toUtf8()));
    EXPECT_FALSE(onDisk.contains(emergency.toUpper().toUtf8()));
    EXPECT_TRUE(back.emergencyPasswordHash().startsWith(u"$argon2id$"_s));
    EXPECT_TRUE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), emergency));
    EXPECT_TRUE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), u"AB12CD34E"_s));
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), u"ab12cd34f"_s));
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(back.emergencyPasswordHash(), QString()));

    for (const QString& line : g_logged) {
        EXPECT_FALSE(line.contains(dbPassword)) << line.toStdString();
        EXPECT_FALSE(line.contains(emergency, Qt::CaseInsensitive)) << line.toStdString();
    }
}

TEST(InstallSettings, EmptyEmergencyPasswordSwitchesItOff)
{
    InstallSettings s(u"/nonexistent/x.conf"_s);
    ASSERT_TRUE(s.setEmergencyPassword(u"ab12cd34e"_s));
    ASSERT_TRUE(s.setEmergencyPassword(QString()));
    EXPECT_TRUE(s.emergencyPasswordHash().isEmpty());
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(QString(), QString()));
    EXPECT_FALSE(InstallSettings::emergencyPasswordMatches(QString(), u"x"_s));
}

TEST(InstallSettings, ReadableFileIsTightenedAndUnknownLinesKept)
{
    tv::test::TempDir dir;
    const QString name =
        dir.writeFile(u"tervana.conf"_s, "; by the installer\n[install]\nServerMode=1\nDbUser=SYSDBA\n");
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    InstallSettings s(name);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(modeOf(name), 0600);
    EXPECT_TRUE(s.serverMode());
    EXPECT_EQ(s.databaseUser(), u"SYSDBA"_s);

    s.setDatabasePassword(u"x"_s);
    ASSERT_TRUE(s.save());
    EXPECT_TRUE(readAll(name).startsWith("; by the installer\n[install]\nServerMode=1\nDbUser=SYSDBA\n"));
    EXPECT_EQ(modeOf(name), 0600);
}

TEST(InstallSettings, PasswordWithALineBreakIsRefused)
{
    tv::test::TempDir dir;
    InstallSettings s(dir.filePath(u"tervana.conf"_s));
    s.setDatabasePassword(u"a\nServerMode=0"_s);
    QString error;
    EXPECT_FALSE(s.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(s.fileName()));
}
