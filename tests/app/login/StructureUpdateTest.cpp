/*
 * Checks what activation does when the main database is older than the program expects. The update
 * window TZR_DBTools_Updater lists a generated script, XiButton1 runs it, and after the window
 * closes the program ends instead of going on to the login. StructureUpdateAtStart only starts the
 * program; each test first changes the database through its own attachment m_main, then calls
 * activate. It reads the result back through the same attachment afterwards. The tests also cover
 * automatic login, with and without a remembered password, and a conversion of the product names'
 * sort order.
 */
#include "LoginFixture.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "login/LoginController.h"
#include "login/TForm1.h"
#include "update/PolishCollation.h"
#include "update/TFUpdateScript.h"
#include "users/RememberedPassword.h"
#include "users/SecretBox.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using tv::test::LoginFixture;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::update::TFUpdateScript;

namespace {

class StructureUpdateAtStart : public LoginFixture
{
protected:
    // Activation is left to each test, so the database can be altered before the program looks at
    // it.
    void SetUp() override
    {
        LoginFixture::SetUp();
        startProgram();
    }

    // A database of an older version: the product table without the metric.
    void makeOld()
    {
        // Kept in a member so hasMetric and names can read the database again after the program
        // has changed it.
        m_main.attach(localFolder() + u"tvk5.fdb"_s, tv::test::EmbeddedDb::user(),
                      tv::test::EmbeddedDb::password());
        tv::db::FbTransaction transaction(m_main);
        tv::db::FbQuery query(m_main, transaction);
        // Removes all thirteen columns in one statement; the update script must add them back.
        query.runFresh(
            u"alter table P_PROD drop G_ZOPIS, drop G_TOOL, drop G_OPIS, drop G_OCC, drop G_OWYD, "
            "drop G_G, drop G_PAKIET, drop G_GRAM, drop G_ZAM, drop G_OG, drop G_CP, drop G_CU, drop G_X"_s);
    }

    // G_ZOPIS alone stands for the whole set of columns, as it is the first one the script adds.
    bool hasMetric() { return TFUpdateScript::FieldExists(m_main, u"P_PROD"_s, u"G_ZOPIS"_s); }

    tv::db::FbConnection m_main;
};

// With automatic login switched on in the station settings, an update still ends the program
// without opening the main window.
TEST_F(StructureUpdateAtStart, OldDatabaseShowsTheUpdateWindowAndEndsTheProgram)
{
    makeOld();
    // Sets automatic login on; the main window must still stay closed.
    m_services.Config.StationIni.writeBool(u"set"_s, u"als"_s, true);
    ModalDriver driver;
    driver.expect(u"TZR_DBTools_Updater"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Aktualizacja bazy programu TVK"_s);
        const QString script = w.text(u"Memo1"_s);
        EXPECT_TRUE(script.contains(u"ALTER TABLE P_PROD ADD G_ZOPIS VARCHAR(100)"_s));
        // The script must list the last columns as well as the first.
        EXPECT_TRUE(script.contains(u"ADD G_CU INTEGER,  ADD G_X INTEGER "_s));
        // The script carries exactly two "##" markers.
        EXPECT_EQ(script.count(u"##"_s), 2);
        // XiButton2 closes the window without running the script.
        w.click(u"XiButton2"_s);
    });
    activate();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(m_terminated, 1);
    EXPECT_EQ(m_mainWindow.shown, 0) << "no automatic login after an update";
    EXPECT_FALSE(hasMetric()) << "closed without running";
}

// XiButton1 runs the script; its results are shown in Memo2 before the window is closed.
TEST_F(StructureUpdateAtStart, RunningTheScriptAddsTheColumns)
{
    makeOld();
    ModalDriver driver;
    driver.expect(u"TZR_DBTools_Updater"_s, [](ModalWindow& w) {
        w.click(u"XiButton1"_s);
        // Memo2 must contain exactly two ">Ok" results; its whole text is printed on failure.
        EXPECT_EQ(w.text(u"Memo2"_s).count(u">Ok"_s), 2) << w.text(u"Memo2"_s).toStdString();
        w.click(u"XiButton2"_s);
    });
    activate();
    EXPECT_EQ(m_terminated, 1);
    EXPECT_TRUE(hasMetric());
}

TEST_F(StructureUpdateAtStart, CurrentDatabaseShowsNothing)
{
    ModalDriver driver; // any modal window would fail the test
    activate();
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(m_terminated, 0);
    // Activation counts as done even though nothing was shown.
    EXPECT_TRUE(m_program->controller().activatedOnce());
}

// Automatic login is on but no password was stored under the key file, so the login window stays
// and no log row is written.
TEST_F(StructureUpdateAtStart, AutomaticLoginWithoutAStoredPasswordStaysAtTheLoginWindow)
{
    m_services.Users.setSecretKeyFile(m_world.dir.filePath(u"keys/secret.key"_s));
    m_services.Config.StationIni.writeBool(u"set"_s, u"als"_s, true);
    ModalDriver driver;
    activate();
    EXPECT_TRUE(m_services.Users.AutoLogin);
    EXPECT_EQ(m_mainWindow.shown, 0);
    EXPECT_TRUE(logRows(1).isEmpty());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// A password stored with the secret key logs in at activation. The second activation must not log
// in again.
TEST_F(StructureUpdateAtStart, AutomaticLoginWithTheRememberedPasswordOpensTheMainWindowOnce)
{
    const QString keyFile = m_world.dir.filePath(u"keys/secret.key"_s);
    m_services.Users.setSecretKeyFile(keyFile);
    QString why;
    // why receives the reason if writing fails and is printed with the failure.
    ASSERT_TRUE(tv::users::RememberedPassword::write(m_services.Users.RememberedPasswordFile(),
                                                     m_adminPassword, tv::users::SecretBox(keyFile), &why))
        << why.toStdString();
    m_services.Config.StationIni.writeBool(u"set"_s, u"als"_s, true);
    ModalDriver driver;
    activate();
    activate(); // a later activation repeats nothing
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(m_mainWindow.shown, 1);
    EXPECT_EQ(m_mainWindow.preparedFor, QStringList{u"Administrator "_s});
    EXPECT_EQ(logRows(1), QStringList{u"Administrator |Logowanie"_s});
}

} // namespace

namespace {

// A database of the time before the Polish order: the product names compare
// by character code; products stored in it.
class CollationUpdateAtStart : public StructureUpdateAtStart
{
protected:
    // Retypes NAZWA to a domain with no collation and rebuilds its index under the new type. It
    // then stores five names whose order differs between character-code and Polish sorting.
    void makeOldOrder()
    {
        m_main.attach(localFolder() + u"tvk5.fdb"_s, tv::test::EmbeddedDb::user(),
                      tv::test::EmbeddedDb::password());
        tv::db::FbTransaction transaction(m_main);
        tv::db::FbQuery query(m_main, transaction);
        query.runFresh(u"create domain OLD_200 as varchar(200) character set WIN1250"_s);
        query.runFresh(u"alter table P_PROD alter NAZWA type OLD_200"_s);
        // Switching the index off and on rebuilds it for the new column type.
        query.runFresh(u"alter index P_PROD_NAZWA_UP inactive"_s);
        query.runFresh(u"alter index P_PROD_NAZWA_UP active"_s);
        for (const QString& name : {u"Żuraw"_s, u"Łódź"_s, u"Zawór"_s, u"Lublin"_s, u"Śruba"_s})
            query.runFresh(u"insert into P_PROD (NAZWA) values (:n)"_s,
                           [&name](tv::db::FbQuery& q) { q.param(u"n"_s).setString(name); });
    }

    // Reads the names in the order the database gives for upper(NAZWA), so the result shows which
    // collation is in force.
    QStringList names()
    {
        tv::db::FbTransaction transaction(m_main);
        tv::db::FbQuery query(m_main, transaction);
        query.beginFresh(u"select NAZWA from P_PROD order by upper(NAZWA)"_s);
        query.exec();
        QStringList list;
        for (; !query.eof(); query.next())
            list << query.field(0).toString();
        // Commits the read-only transaction so it does not stay open.
        transaction.commit();
        return list;
    }
};

} // namespace

// Before the update, Polish initials sort after Z; after it they sort by the Polish alphabet, and
// all five products remain.
TEST_F(CollationUpdateAtStart, TheUpdateWindowConvertsTheDatabaseKeepingEveryProduct)
{
    makeOldOrder();
    ASSERT_TRUE(tv::update::PolishCollation::isNeeded(m_main));
    EXPECT_EQ(names(), QStringList({u"Lublin"_s, u"Zawór"_s, u"Śruba"_s, u"Łódź"_s, u"Żuraw"_s})); // by code
    // A longer limit than the default, as converting the column and its index can take time.
    ModalDriver driver(std::chrono::seconds(120));
    driver.expect(u"TZR_DBTools_Updater"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"Memo1"_s).contains(u"COLLATE PXW_PLK"_s));
        // The columns already exist, so the script only changes the collation.
        EXPECT_FALSE(w.text(u"Memo1"_s).contains(u"ADD G_ZOPIS"_s)) << "the columns are there already";
        w.click(u"XiButton1"_s);
        EXPECT_FALSE(w.text(u"Memo2"_s).contains(u">Nie wykonano"_s)) << w.text(u"Memo2"_s).toStdString();
        EXPECT_TRUE(w.text(u"Memo2"_s).contains(u">Ok"_s));
        w.click(u"XiButton2"_s);
    });
    activate();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_terminated, 1);
    EXPECT_FALSE(tv::update::PolishCollation::isNeeded(m_main));
    EXPECT_EQ(names(), QStringList({u"Lublin"_s, u"Łódź"_s, u"Śruba"_s, u"Zawór"_s, u"Żuraw"_s}));
}
