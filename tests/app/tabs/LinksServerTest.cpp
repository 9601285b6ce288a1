/*
 * Tests LinksTab against a main database on a private Firebird server that the test starts and can
 * kill. SetUp creates and attaches the database, gives the tab access level 2 and shows product 7.
 * The one test kills the server while the link editor is open. Saving must then fail without
 * closing the editor or losing the typed text, and a message box must follow once the editor is
 * cancelled.
 */
#include "ModalDriver.h"
#include "PrivateFbServer.h"
#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"
#include "tabs/LinksTab.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// The links tab on a main database of a server of the test's own, which the
// test stops while the link editor is open.
class LinksServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = std::make_unique<tv::test::PrivateFbServer>();
        // Without a server that can be prepared the test is skipped, not failed, so machines
        // without Firebird still pass.
        if (!m_server->isPrepared())
            GTEST_SKIP() << "no private Firebird server: " << m_server->error().toStdString();
        ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
        m_name = m_server->databaseName(u"tvk5.fdb"_s);
        // Any FbError while creating or attaching the database becomes a test failure carrying the
        // server's message.
        try {
            tv::schema::SchemaInstaller::createDatabase(tv::schema::DatabaseKind::Main, m_name,
                                                        m_server->user(), m_server->password());
            m_connection.attach(m_name, m_server->user(), m_server->password());
        } catch (const tv::db::FbError& e) {
            FAIL() << e.message().toStdString();
        }
        m_query = std::make_unique<tv::db::FbQuery>(m_connection, m_transaction);
        // MainQuery is cleared again in TearDown, before the query it points to is destroyed.
        m_services.Config.MainQuery = m_query.get();
        m_tab = std::make_unique<tv::app::LinksTab>(m_services, m_connection, *m_query);
        m_tab->setLevel(2);
        m_tab->refresh(7);
    }

    void TearDown() override
    {
        m_tab.reset();
        m_services.Config.MainQuery = nullptr;
        m_query.reset();
        m_connection.detach();
    }

    tv::TVostekPlus m_services;
    std::unique_ptr<tv::test::PrivateFbServer> m_server;
    QString m_name;
    tv::db::FbConnection m_connection;
    // The transaction is built from m_connection in its initializer. This works only because
    // m_connection is declared above it.
    tv::db::FbTransaction m_transaction{m_connection};
    std::unique_ptr<tv::db::FbQuery> m_query;
    std::unique_ptr<tv::app::LinksTab> m_tab;
};

TEST_F(LinksServerTest, ServerStoppedUnderTheOpenEditorKeepsTheInput)
{
    // The driver gets 60 seconds to wait for each expected window.
    ModalDriver driver(std::chrono::seconds(60));
    driver.expect(u"Linki"_s, [this](ModalWindow& w) {
        w.type(u"Edit1"_s, u"Karta katalogowa"_s);
        w.type(u"Edit3"_s, u"https://www.example.com/karta"_s);
        // The server is killed after typing and before OK, so the save is the first call to reach
        // a dead server.
        m_server->kill();
        w.click(u"XiButton1"_s);
        EXPECT_TRUE(w.widget()->isVisible()) << "the editor stays open";
        EXPECT_EQ(w.text(u"Edit1"_s), u"Karta katalogowa"_s);
        EXPECT_EQ(w.text(u"Edit3"_s), u"https://www.example.com/karta"_s);
        w.click(u"XiButton2"_s);
    });
    // The second expected window is the message box, which must carry some text.
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_FALSE(w.text(u"Label1"_s).isEmpty());
        w.click(u"XiButton1"_s);
    });
    m_tab->add();
    // No forced closes and two steps mean both windows appeared and were closed by their own
    // callbacks.
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(driver.stepsRun(), 2);
}

} // namespace
