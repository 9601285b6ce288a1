/*
 * Tests the database structure updater window TZR_DBTools_Updater against an embedded database,
 * through one transaction and query that each test hands to the window. The checks cover the
 * window's title, its notice label and its read-only script. They also cover running the structure
 * script, which adds the metric columns and logs each statement, and a run on a missing table,
 * which logs both statements as not done. The last test checks that the close button ends a modal
 * run. SetUp requires the database through TV_REQUIRE_DB before any test body runs.
 */
#include "EmbeddedDb.h"
#include "ModalDriver.h"
#include "data/TPDM.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "ui/HtmlLabel.h"
#include "update/TFUpdateScript.h"
#include "update/TZR_DBTools_Updater.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::TPDM;
using tv::app::TZR_DBTools_Updater;
using tv::update::TFUpdateScript;

namespace {

class UpdaterWindow : public ::testing::Test
{
protected:
    void SetUp() override { TV_REQUIRE_DB(m_db); }

    tv::test::EmbeddedDb m_db;
    // Declared after m_db, so the transaction and then the query are built on a connection that
    // already exists; members are constructed in declaration order.
    tv::db::FbTransaction m_transaction{m_db.connection()};
    tv::db::FbQuery m_query{m_db.connection(), m_transaction};
};

TEST_F(UpdaterWindow, ShowsTitleNoticeAndScript)
{
    TZR_DBTools_Updater window(m_query, TPDM::structureUpdateScript(), u"Aktualizacja bazy programu TVK"_s);
    EXPECT_EQ(window.windowTitle(), u"Aktualizator bazy danych SQL"_s);
    auto* title = window.findChild<QLabel*>(u"Label1"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Aktualizacja bazy programu TVK"_s);
    auto* notice = window.findChild<tv::ui::HtmlLabel*>(u"HTMLabel1"_s);
    ASSERT_NE(notice, nullptr);
    // Lays the notice out at width 600 and inspects its text runs: the first run is plain, and the
    // last is bold, red and ends the warning text.
    const auto runs = notice->layoutRuns(600);
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_FALSE(runs.first().bold);
    EXPECT_TRUE(runs.last().bold);
    EXPECT_EQ(runs.last().colour, QColor(255, 0, 0));
    EXPECT_TRUE(runs.last().text.endsWith(u"zamkniety."_s));
    auto* script = window.findChild<QPlainTextEdit*>(u"Memo1"_s);
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(script->isReadOnly());
    EXPECT_EQ(script->toPlainText(), TPDM::structureUpdateScript().join(u'\n'));
}

TEST_F(UpdaterWindow, RunAddsTheMetricColumnsAndLogsBothStatements)
{
    m_db.exec(u"create table P_PROD (ID integer)"_s);
    TZR_DBTools_Updater window(m_query, TPDM::structureUpdateScript(), u"t"_s);
    auto* run = window.findChild<tv::look::XiButton*>(u"XiButton1"_s);
    ASSERT_NE(run, nullptr);
    // After one run the button is disabled, and the log in Memo2 holds two '>Ok' result lines and
    // two separator lines, one of each for each of the script's two statements.
    run->click();
    EXPECT_FALSE(run->isEnabled());
    const QStringList log = window.findChild<QPlainTextEdit*>(u"Memo2"_s)->toPlainText().split(u'\n');
    EXPECT_EQ(log.count(u">Ok"_s), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.count(u"-------------"_s), 2);
    EXPECT_TRUE(TFUpdateScript::FieldExists(m_db.connection(), u"P_PROD"_s, u"G_ZOPIS"_s));
    EXPECT_TRUE(TFUpdateScript::FieldExists(m_db.connection(), u"P_PROD"_s, u"G_X"_s));
}

TEST_F(UpdaterWindow, RunOnAMissingTableLogsBothAsNotDone)
{
    TZR_DBTools_Updater window(m_query, TPDM::structureUpdateScript(), u"t"_s);
    window.XiButton1Click();
    const QStringList log = window.findChild<QPlainTextEdit*>(u"Memo2"_s)->toPlainText().split(u'\n');
    // Without a P_PROD table neither statement can succeed, so both are logged as not done and no
    // '>Ok' line appears.
    EXPECT_EQ(log.count(u">Nie wykonano"_s), 2);
    EXPECT_EQ(log.count(u">Ok"_s), 0);
}

TEST_F(UpdaterWindow, CloseButtonClosesTheModalWindow)
{
    tv::test::ModalDriver driver;
    // The driver waits for the window named TZR_DBTools_Updater and clicks XiButton2 inside it;
    // done() proves that step ran, and zero forced closes proves the window closed through the
    // button itself.
    driver.expect(u"TZR_DBTools_Updater"_s, [](tv::test::ModalWindow& w) { w.click(u"XiButton2"_s); });
    // A two-line script is enough here, since the window is only opened and closed.
    TZR_DBTools_Updater window(m_query, {u"##"_s, u"select 1 from rdb$database"_s}, u"t"_s);
    window.exec();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace
