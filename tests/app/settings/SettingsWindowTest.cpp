/*
 * Tests the station settings dialog through ModalDriver. Each test queues a callback for the
 * window named "ustawienia" that checks and changes its controls and then closes it. The test then
 * reads the "set" section of the station INI file. The first two tests call Tustawienia::run
 * directly. The third opens the dialog from the browser window's administration menu and checks
 * that the saved keys take effect only in a browser window built, prepared and activated
 * afterwards.
 */
#include "../browser/BrowserFixture.h"
#include "ModalDriver.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "filter/TMultiFiltr.h"
#include "settings/StationSettings.h"
#include "settings/Tustawienia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>

using namespace Qt::StringLiterals;
using tv::app::StationSettings;
using tv::app::Tustawienia;
using tv::test::ModalWindow;

namespace {

class SettingsWindowTest : public tv::test::BrowserTest
{
protected:
    tv::ini::IniFile& station() { return m_services->Config.StationIni; }
    // A key that is missing comes back as "<brak>", which matches no expected value, so the check
    // loop below fails for any key that OK did not write.
    QString read(const QString& key) { return station().readString(u"set"_s, key, u"<brak>"_s); }
};

} // namespace

// The window shows what the file holds, and "OK" writes every key back
// with what the controls show.
TEST_F(SettingsWindowTest, ShowsTheFileAndOkWritesEveryKey)
{
    // Only five keys are seeded, so the dialog shows its defaults for the others (z1, z3, z4, g2,
    // fg2, d, fd). After OK, every one of those must still be present in the file.
    station().writeBool(u"set"_s, u"z2"_s, true);
    station().writeInteger(u"set"_s, u"after"_s, 1);
    station().writeString(u"set"_s, u"g1"_s, u"Grupa A"_s);
    station().writeInteger(u"set"_s, u"fg1"_s, 2);
    station().writeBool(u"set"_s, u"als"_s, true);
    tv::test::ModalDriver driver;
    // The callback runs while the modal dialog is open inside Tustawienia::run. Its checks
    // therefore see the values loaded from the file before anything is saved.
    driver.expect(u"ustawienia"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"GradientLabel1"_s), u" Ustawienia programu"_s);
        EXPECT_FALSE(w.find<QCheckBox>(u"CheckBox1"_s)->isChecked());
        EXPECT_TRUE(w.find<QCheckBox>(u"CheckBox2"_s)->isChecked());
        EXPECT_EQ(w.find<QComboBox>(u"ComboBox1"_s)->currentText(), u"Zamknij program"_s);
        EXPECT_EQ(w.find<tv::records::TMultiFiltr>(u"MultiFiltr1"_s)->text(), u"Grupa A"_s);
        EXPECT_EQ(w.find<tv::records::TMultiFiltr>(u"MultiFiltr3"_s)->FCaption(), u"Dział"_s);
        EXPECT_EQ(w.find<QComboBox>(u"ComboBox2"_s)->currentText(), u"Filtr ustawiony na stałe na grupę"_s);
        EXPECT_TRUE(w.find<QCheckBox>(u"CheckBox5"_s)->isChecked());
        EXPECT_EQ(w.text(u"XiButton3"_s), u"wprowadź hasło "_s);
        // These four edits account for the values that differ from the seeded ones in the expected
        // table: z4 becomes 1, als becomes 0, fg2 becomes 1 and g2 becomes "Podział x".
        w.find<QCheckBox>(u"CheckBox4"_s)->setChecked(true);
        w.find<QCheckBox>(u"CheckBox5"_s)->setChecked(false);
        w.find<QComboBox>(u"ComboBox3"_s)->setCurrentIndex(1);
        w.find<tv::records::TMultiFiltr>(u"MultiFiltr2"_s)->SetValue(u"Podział x"_s, 0);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(Tustawienia::run(*m_services), Tustawienia::kOk);
    const std::vector<std::pair<QString, QString>> expected = {
        {u"z1"_s, u"0"_s},    {u"z2"_s, u"1"_s},       {u"z3"_s, u"0"_s},  {u"z4"_s, u"1"_s},
        {u"after"_s, u"1"_s}, {u"g1"_s, u"Grupa A"_s}, {u"fg1"_s, u"2"_s}, {u"g2"_s, u"Podział x"_s},
        {u"fg2"_s, u"1"_s},   {u"d"_s, u""_s},         {u"fd"_s, u"0"_s},  {u"als"_s, u"0"_s}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(read(key), value) << key.toStdString();

    // Reading back through StationSettings checks that the raw keys parse into the structured
    // fields. Here g2 goes to presets[1], fg1 of 2 becomes FilterLocked in modes[0], z4 goes to
    // hideTabs[3] and als goes to autoLogin.
    const StationSettings back = StationSettings::read(station());
    EXPECT_EQ(back.presets[1], u"Podział x"_s);
    EXPECT_EQ(back.modes[0], StationSettings::FilterLocked);
    EXPECT_TRUE(back.hideTabs[3]);
    EXPECT_FALSE(back.autoLogin);
}

// "Anuluj" and Esc leave the file as it was.
TEST_F(SettingsWindowTest, CancelAndEscWriteNothing)
{
    // Both ways of closing run in one test, each with a fresh driver. The box is ticked before
    // closing, so the dialog has a change that it must not save.
    for (const bool esc : {false, true}) {
        tv::test::ModalDriver driver;
        driver.expect(u"ustawienia"_s, [esc](ModalWindow& w) {
            w.find<QCheckBox>(u"CheckBox1"_s)->setChecked(true);
            if (esc)
                w.key(Qt::Key_Escape);
            else
                w.click(u"XiButton2"_s);
        });
        EXPECT_NE(Tustawienia::run(*m_services), Tustawienia::kOk);
        // This checks that the station file was never created, not merely left unchanged. Any
        // write on cancel would create it.
        EXPECT_FALSE(QFile::exists(station().fileName())) << esc;
    }
}

// The administration menu opens the window for an administrator; the
// main window takes its tab and filter keys at the next login.
TEST_F(SettingsWindowTest, ReachedFromTheAdministrationMenuAndReadAtTheNextLogin)
{
    // The comment near the end shows that right 1 carries administration: with only right 2 the
    // menu item does nothing.
    grant({1, 2});
    tv::app::ProgramBrowserHost host(*m_services);
    auto window = std::make_unique<tv::app::T_pb>(*m_services, m_db->connection(), *m_query);
    window->setHost(&host);
    window->prepare(m_services->Users);
    window->FormActivate();
    QAction* item = nullptr;
    // The menu item is found by its visible text, so renaming it breaks this lookup.
    for (QAction* action : window->adminMenu()->actions())
        if (action->text() == u"Ustawienia"_s)
            item = action;
    ASSERT_NE(item, nullptr);
    tv::test::ModalDriver driver;
    driver.expect(u"ustawienia"_s, [](ModalWindow& w) {
        w.find<QCheckBox>(u"CheckBox1"_s)->setChecked(true);
        w.find<tv::records::TMultiFiltr>(u"MultiFiltr1"_s)->SetValue(u"Łożyska"_s, 0);
        w.find<QComboBox>(u"ComboBox2"_s)->setCurrentIndex(2);
        // Return confirms the dialog like OK does, which is why z1 reads as 1 right after
        // trigger() returns.
        w.key(Qt::Key_Return);
    });
    item->trigger();
    EXPECT_EQ(read(u"z1"_s), u"1"_s);
    // The window that was already open keeps its old filter. Settings are read only while a window
    // is prepared and activated.
    EXPECT_FALSE(window->findChild<tv::records::TMultiFiltr*>(u"MultiFiltr1"_s)->HasValue())
        << "not before the next login";

    // A new window built, prepared and activated picks up the new keys. ComboBox2 at index 2 locks
    // group filter 1 on "Łożyska", and CheckBox1 (z1) hides the tab at index 2.
    window = std::make_unique<tv::app::T_pb>(*m_services, m_db->connection(), *m_query);
    window->setHost(&host);
    window->prepare(m_services->Users);
    window->FormActivate();
    auto* group1 = window->findChild<tv::records::TMultiFiltr*>(u"MultiFiltr1"_s);
    EXPECT_EQ(group1->text(), u"Łożyska"_s);
    EXPECT_TRUE(group1->locked());
    EXPECT_FALSE(window->findChild<QTabWidget*>(u"PageControl1"_s)->isTabVisible(2));

    // Without the administration right the item does nothing.
    grant({2});
    // prepare re-reads the rights after grant, so the same menu item is reached again now without
    // administration.
    window->prepare(m_services->Users);
    item = nullptr;
    for (QAction* action : window->adminMenu()->actions())
        if (action->text() == u"Ustawienia"_s)
            item = action;
    ASSERT_NE(item, nullptr);
    item->trigger(); // a window would fail the driver: none is expected
}
