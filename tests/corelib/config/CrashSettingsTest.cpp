/*
 * Tests CrashSettings reading from and writing to an ini file, with the password sealed through a
 * SecretBox whose key file lives in the test's temporary folder. The fixture gives each test a
 * fresh folder, ini file and box. The tests cover the defaults when the section is absent, a full
 * round trip in which the plain password never reaches the file, the older inverted password form,
 * an empty password, and how each log place chooses a report folder.
 */
#include "config/CrashSettings.h"

#include "TempDir.h"
#include "ini/IniFile.h"
#include "users/SecretBox.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::config::CrashSettings;

namespace {

class CrashSettingsTest : public ::testing::Test
{
protected:
    tv::test::TempDir m_dir;
    tv::ini::IniFile m_file{m_dir.path() + u"tervanaSets.ini"_s};
    tv::users::SecretBox m_box{m_dir.path() + u"secret.key"_s};
};

// Returns an empty array when the file cannot be opened, so byte checks then see nothing.
QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(CrashSettingsTest, DefaultsWithoutTheSection)
{
    const CrashSettings s = CrashSettings::read(m_file, m_box);
    // With no section the defaults are log place 1, port 25, mail mode 0 and empty text fields.
    EXPECT_EQ(s.logPlace, 1);
    EXPECT_EQ(s.userPath, QString());
    EXPECT_EQ(s.mailMode, 0);
    EXPECT_EQ(s.mail, QString());
    EXPECT_EQ(s.senderMail, QString());
    EXPECT_EQ(s.host, QString());
    EXPECT_EQ(s.port, 25);
    EXPECT_EQ(s.login, QString());
    EXPECT_EQ(s.password, QString());
}

TEST_F(CrashSettingsTest, WrittenAndReadBackWithThePasswordSealed)
{
    CrashSettings s;
    s.logPlace = 4;
    s.userPath = u"/var/tmp/raporty/"_s;
    s.mailMode = 2;
    s.mail = u"ja@zakład.pl"_s;
    s.senderMail = u"wysyłka@zakład.pl"_s;
    s.host = u"smtp.zakład.pl"_s;
    s.port = 587;
    s.login = u"wysyłka"_s;
    s.password = u"Tajne-Hasło1"_s;
    QString error;
    ASSERT_TRUE(s.write(m_file, m_box, &error)) << error.toStdString();

    const CrashSettings back = CrashSettings::read(m_file, m_box);
    EXPECT_EQ(back.logPlace, 4);
    EXPECT_EQ(back.userPath, s.userPath);
    EXPECT_EQ(back.mailMode, 2);
    EXPECT_EQ(back.mail, s.mail);
    EXPECT_EQ(back.senderMail, s.senderMail);
    EXPECT_EQ(back.host, s.host);
    EXPECT_EQ(back.port, 587);
    EXPECT_EQ(back.login, s.login);
    EXPECT_EQ(back.password, s.password);
    const QByteArray bytes = fileBytes(m_file.fileName());
    // The plain password must not appear in the file bytes, while the settings section header
    // must.
    EXPECT_FALSE(bytes.contains("Tajne")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[EurekaSets]"));

    // Another user's key cannot open it.
    tv::users::SecretBox other(m_dir.path() + u"other.key"_s);
    // A box with another key file cannot unseal the password, and read then yields an empty
    // password instead of failing.
    EXPECT_EQ(CrashSettings::read(m_file, other).password, QString());
}

TEST_F(CrashSettingsTest, OlderInvertedPasswordIsStillRead)
{
    // Writes the inverted text straight into the "pass" key, as older files hold it; read must
    // turn it back into the plain password.
    ASSERT_TRUE(m_file.writeString(u"EurekaSets"_s, u"pass"_s, CrashSettings::invertText(u"stare1"_s)));
    EXPECT_EQ(CrashSettings::read(m_file, m_box).password, u"stare1"_s);
    // invertText is its own inverse, non-ASCII letters included.
    EXPECT_EQ(CrashSettings::invertText(CrashSettings::invertText(u"Łódź"_s)), u"Łódź"_s);
}

TEST_F(CrashSettingsTest, EmptyPasswordIsStoredEmpty)
{
    CrashSettings s;
    ASSERT_TRUE(s.write(m_file, m_box));
    // The default "x" tells a missing key apart from an empty one: an empty result proves the key
    // was written with an empty value.
    EXPECT_EQ(m_file.readString(u"EurekaSets"_s, u"pass"_s, u"x"_s), QString());
}

TEST_F(CrashSettingsTest, ReportFolderForEveryLogPlace)
{
    struct Case
    {
        int place;
        QString userPath;
        QString folder;
    };
    // Places 1 to 3 pick the data, program and documents folders, adding a trailing slash where
    // missing ("/prog" gives "/prog/"). Place 4 uses the user path with a slash added, or the data
    // folder when that path is empty. Place 0 gives no folder, and an unknown place such as 7
    // falls back to the data folder.
    const Case cases[] = {{0, {}, {}},          {1, {}, u"/data/"_s},         {2, {}, u"/prog/"_s},
                          {3, {}, u"/docs/"_s}, {4, u"/mine"_s, u"/mine/"_s}, {4, {}, u"/data/"_s},
                          {7, {}, u"/data/"_s}};
    for (const Case& c : cases) {
        CrashSettings s;
        s.logPlace = c.place;
        s.userPath = c.userPath;
        EXPECT_EQ(s.reportFolder(u"/data/"_s, u"/prog"_s, u"/docs"_s), c.folder) << c.place;
    }
}
