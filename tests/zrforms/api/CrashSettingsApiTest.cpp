// The crash-report settings window through its export, on a real settings file.
#include "ModalDriver.h"
#include "StartFolders.h"
#include "TempDir.h"
#include "ini/IniFile.h"
#include "zrforms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Each test gets a fresh temporary folder as the library's settings path, so nothing stored by one
// test is seen by the next.
class CrashSettingsApiTest : public ::testing::Test
{
protected:
    void SetUp() override { DllSetPath(0, QFile::encodeName(m_dir.path()).constData()); }

    // The file name is the executable's complete base name plus Sets.ini; for a runner called
    // runner.bin, completeBaseName gives runner and the file is runnerSets.ini.
    QString settingsFile() const
    {
        return m_dir.path() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
               u"Sets.ini"_s;
    }
    // "(brak)" comes back for a missing key, so a test can tell a key that was never written from
    // an empty value.
    QString stored(const QString& key) const
    {
        return tv::ini::IniFile(settingsFile()).readString(u"EurekaSets"_s, key, u"(brak)"_s);
    }

    tv::test::TempDir m_dir;
    // Declared after m_dir, and members are initialised in order of declaration, so m_dir already
    // exists when its path is used here; XDG_CONFIG_HOME points into it for as long as the fixture
    // lives.
    tv::test::ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.path() + u"config"_s};
};

// Sets every field to a value that is not a default, so the saved file shows where each one went:
// for example, index 4 of ComboBox1 comes back as lmode 4 and the spin value as port 587.
void fillEverything(ModalWindow& w)
{
    w.find<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(4);
    w.find<QLineEdit>(u"Edit1"_s)->setText(u"/srv/raporty/"_s);
    w.find<QComboBox>(u"ComboBox2"_s)->setCurrentIndex(2);
    w.find<QLineEdit>(u"Edit2"_s)->setText(u"ja@zakład.pl"_s);
    w.find<QLineEdit>(u"Edit3"_s)->setText(u"wysylka@zaklad.pl"_s);
    w.find<QLineEdit>(u"Edit4"_s)->setText(u"smtp.zaklad.pl"_s);
    w.find<QSpinBox>(u"SpinEdit1"_s)->setValue(587);
    w.find<QLineEdit>(u"Edit5"_s)->setText(u"wysylka"_s);
    w.find<QLineEdit>(u"Edit6"_s)->setText(u"Tajne1"_s);
}

} // namespace

// With no file, the window shows ComboBox1 at 1, ComboBox2 at 0, port 25 and empty edits;
// XiButton2 leaves with result 0 and writes no file.
TEST_F(CrashSettingsApiTest, EmptyFileShowsEveryDefault)
{
    ModalDriver driver;
    QStringList shown;
    driver.expect(u"TZR_DLL_LOG_EurekaSet"_s, [&](ModalWindow& w) {
        shown << QString::number(w.find<QComboBox>(u"ComboBox1"_s)->currentIndex())
              << QString::number(w.find<QComboBox>(u"ComboBox2"_s)->currentIndex())
              << QString::number(w.find<QSpinBox>(u"SpinEdit1"_s)->value());
        for (const QString& name : {u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s})
            shown << w.text(name);
        shown << w.widget()->windowTitle();
        w.click(u"XiButton2"_s);
    });
    EXPECT_EQ(QDLLLOG_EUREKASET(), 0);
    EXPECT_EQ(
        shown,
        (QStringList{
            u"1"_s, u"0"_s, u"25"_s, {}, {}, {}, {}, {}, {}, u"EurekaLog dla oprogramowania Quorix"_s}));
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

// XiButton1 asks a Ttaknie1 question, and answering it with XiButton1 saves and returns 1; the
// stored password is not empty and does not contain the typed text.
TEST_F(CrashSettingsApiTest, SavedAfterYesAndShownAgainWithTheSealedPassword)
{
    ModalDriver driver;
    driver.expect(u"TZR_DLL_LOG_EurekaSet"_s, [&](ModalWindow& w) {
        fillEverything(w);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    EXPECT_EQ(QDLLLOG_EUREKASET(), 1);

    EXPECT_EQ(stored(u"lmode"_s), u"4"_s);
    EXPECT_EQ(stored(u"userpath"_s), u"/srv/raporty/"_s);
    EXPECT_EQ(stored(u"mailmode"_s), u"2"_s);
    EXPECT_EQ(stored(u"mail"_s), u"ja@zakład.pl"_s);
    EXPECT_EQ(stored(u"smail"_s), u"wysylka@zaklad.pl"_s);
    EXPECT_EQ(stored(u"host"_s), u"smtp.zaklad.pl"_s);
    EXPECT_EQ(stored(u"port"_s), u"587"_s);
    EXPECT_EQ(stored(u"login"_s), u"wysylka"_s);
    EXPECT_FALSE(stored(u"pass"_s).contains(u"Tajne1"_s));
    EXPECT_FALSE(stored(u"pass"_s).isEmpty());

    QString password;
    QString shown;
    int place = -1;
    // When the window opens again the password field holds Tajne1 but shows six # characters, one
    // per letter, and ComboBox1 is back at index 4.
    driver.expect(u"TZR_DLL_LOG_EurekaSet"_s, [&](ModalWindow& w) {
        password = w.text(u"Edit6"_s);
        shown = w.find<QLineEdit>(u"Edit6"_s)->displayText();
        place = w.find<QComboBox>(u"ComboBox1"_s)->currentIndex();
        w.close();
    });
    EXPECT_EQ(QDLLLOG_EUREKASET(), 0);
    EXPECT_EQ(password, u"Tajne1"_s);
    EXPECT_EQ(shown, u"######"_s);
    EXPECT_EQ(place, 4);
}

// A key is written beforehand to show that answering no writes nothing: host keeps its old value
// and lmode stays missing.
TEST_F(CrashSettingsApiTest, AnsweringNoKeepsTheWindowAndEveryStoredValue)
{
    tv::ini::IniFile(settingsFile()).writeString(u"EurekaSets"_s, u"host"_s, u"stary.host"_s);
    ModalDriver driver;
    bool stillOpen = false;
    driver.expect(u"TZR_DLL_LOG_EurekaSet"_s, [&](ModalWindow& w) {
        fillEverything(w);
        // The question's step runs inside this click, so by the next line the answer (no) has
        // already been given and the window is still open.
        w.click(u"XiButton1"_s); // the question is answered inside
        stillOpen = w.widget()->isVisible();
        w.click(u"XiButton2"_s);
    });
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    EXPECT_EQ(QDLLLOG_EUREKASET(), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(stored(u"host"_s), u"stary.host"_s);
    EXPECT_EQ(stored(u"lmode"_s), u"(brak)"_s);
}
