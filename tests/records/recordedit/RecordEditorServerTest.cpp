/*
 * Runs the record editor against a Firebird server of the test's own and breaks its link while the
 * editor is open: the server is killed or paused, or the editor's attachment is deleted from
 * another one. SetUp creates a fresh main database, attaches with short timeouts, opens a product
 * dataset and loads the product description. Each test goes through editUnderBrokenConnection,
 * which types a product, breaks the link, clicks OK, checks the message box and the kept input,
 * mends the link and clicks OK again. The stored rows are counted through a separate attachment,
 * so only what reached the database counts.
 */
#include "ModalDriver.h"
#include "PrivateFbServer.h"
#include "data/RecordDescriptions.h"
#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "multiedit/TMultiEdit.h"
#include "recordedit/TZR_FO.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::records::TMultiEdit;
using tv::records::TZR_FO;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

const QString Editor = u"ZR_FO_RecordEdit1"_s;

// Selects the whole edit text first, so the typed text replaces what the field held. A field that
// is not found is left alone, and the checks that follow catch it.
void typeInto(ModalWindow& w, int number, const QString& text)
{
    auto* input = w.find<TMultiEdit>(u"MultiEdit"_s + QString::number(number));
    if (!input)
        return;
    input->edit()->setFocus(Qt::OtherFocusReason);
    input->edit()->selectAll();
    tv::test::typeText(input->edit(), text);
}

// The editor works on a main database of a server of the test's own, which
// the test stops or whose attachment it ends while the editor is open.
class RecordEditorServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = std::make_unique<tv::test::PrivateFbServer>();
        // GTEST_SKIP in SetUp marks the test as skipped rather than failed where the server cannot
        // be prepared.
        if (!m_server->isPrepared())
            GTEST_SKIP() << "no private Firebird server: " << m_server->error().toStdString();
        ASSERT_TRUE(m_server->start()) << m_server->error().toStdString();
        m_name = m_server->databaseName(u"tvk5.fdb"_s);
        try {
            tv::schema::SchemaInstaller::createDatabase(tv::schema::DatabaseKind::Main, m_name,
                                                        m_server->user(), m_server->password());
            // Short, so that a stopped server is given up quickly.
            m_connection.setTimeouts({3, 2});
            m_connection.attach(m_name, m_server->user(), m_server->password());
        } catch (const tv::db::FbError& e) {
            // FAIL returns from SetUp, so the dataset below is never opened on a database that is
            // not there.
            FAIL() << e.message().toStdString();
        }
        m_query = std::make_unique<tv::db::FbQuery>(m_connection, m_transaction);
        // The record form reads through the services' main query, so it must point at this
        // fixture's query before the editor opens.
        m_services.Config.MainQuery = m_query.get();
        m_dataset = std::make_unique<tv::db::BrowseDataset>(m_connection, m_datasetTransaction);
        m_dataset->setSql(u"select * from p_prod order by id"_s);
        m_dataset->open();
        // Loads the product description that typeInto's field numbers refer to: 1 is the name and
        // 7 the symbol.
        tv::app::RecordDescriptions::RE_Produkt(m_services.RecordForm);
    }

    void TearDown() override
    {
        // Resumed first, so a server a test left paused answers again before the dataset and the
        // connection are let go.
        if (m_server)
            m_server->resume();
        // Cleared before the query is destroyed, so the services hold no pointer to it. The
        // dataset goes before the connection it reads through.
        m_services.Config.MainQuery = nullptr;
        m_dataset.reset();
        m_query.reset();
        m_connection.detach();
    }

    // Counted through an attachment of its own, so the editor's state plays no part.
    int products()
    {
        tv::db::FbConnection other;
        other.attach(m_name, m_server->user(), m_server->password());
        tv::db::FbTransaction transaction(other);
        tv::db::FbQuery query(other, transaction);
        transaction.start();
        // This is the name the helper types. A count of 1 shows the product was stored exactly
        // once, even though OK was clicked twice.
        query.setSql(u"select count(*) from p_prod where nazwa = 'Płyta czołowa'"_s);
        query.exec();
        const int n = query.field(0).toInt();
        query.close();
        transaction.commit();
        return n;
    }

    // The typed product meets a broken connection at the first OK; the
    // message says so, the input stays, and the second OK stores it once.
    void editUnderBrokenConnection(const std::function<void()>& breakIt, const std::function<void()>& mendIt)
    {
        ModalDriver driver(std::chrono::seconds(60));
        // The message box raised by the first OK is answered by the second expectation. After
        // that, this step checks the input, mends the link and clicks OK again.
        driver.expect(Editor, [&](ModalWindow& w) {
            typeInto(w, 1, u"Płyta czołowa"_s);
            typeInto(w, 7, u"PC-1"_s);
            // The link is broken only after typing, so the save meets the failure, not the opening
            // of the editor.
            breakIt();
            w.click(u"XiButton1"_s);
            EXPECT_TRUE(w.widget()->isVisible()) << "the editor stays open";
            EXPECT_EQ(w.find<TMultiEdit>(u"MultiEdit1"_s)->text(), u"Płyta czołowa"_s);
            EXPECT_EQ(w.find<TMultiEdit>(u"MultiEdit7"_s)->text(), u"PC-1"_s);
            mendIt();
            w.click(u"XiButton1"_s);
        });
        driver.expect(u"Tok1"_s, [](ModalWindow& w) {
            EXPECT_TRUE(w.text(u"Label1"_s).startsWith(u"Utracono połączenie z bazą danych."_s))
                << w.text(u"Label1"_s).toStdString();
            w.click(u"XiButton1"_s);
        });
        const std::optional<int> saved = m_services.RecordForm.RecordEdit(*m_dataset, TZR_FO::ModeAdd);
        EXPECT_TRUE(saved);
        // Zero forced closes means every window was closed by the steps themselves.
        EXPECT_EQ(driver.forcedCloses(), 0);
        EXPECT_EQ(products(), 1);
        // value_or(0) makes an empty answer fail this check too, so the stored id must be
        // positive.
        EXPECT_GT(saved.value_or(0), 0);
    }

    tv::TVostekPlus m_services;
    std::unique_ptr<tv::test::PrivateFbServer> m_server;
    QString m_name;
    tv::db::FbConnection m_connection;
    // Both transactions take the connection declared above them, so they depend on the member
    // order to be built after it.
    tv::db::FbTransaction m_transaction{m_connection};
    tv::db::FbTransaction m_datasetTransaction{m_connection};
    std::unique_ptr<tv::db::FbQuery> m_query;
    std::unique_ptr<tv::db::BrowseDataset> m_dataset;
};

TEST_F(RecordEditorServer, ServerStoppedUnderTheOpenEditorThenBack)
{
    // ASSERT_TRUE here leaves only the lambda, not the test.
    editUnderBrokenConnection([this] { m_server->kill(); },
                              [this] { ASSERT_TRUE(m_server->start()) << m_server->error().toStdString(); });
}

// Stopped, not killed: nothing answers and the connection stays open; the
// watchdog gives the save up and the same path follows.
TEST_F(RecordEditorServer, ServerThatStopsAnsweringUnderTheOpenEditorThenGoesOn)
{
    editUnderBrokenConnection([this] { m_server->pause(); }, [this] { m_server->resume(); });
}

TEST_F(RecordEditorServer, AttachmentEndedByAnotherStation)
{
    editUnderBrokenConnection(
        [this] {
            // Attaches as a second station and deletes every other attachment from Firebird's
            // monitoring table, which ends the editor's own attachment. Nothing mends it, so the
            // second OK must get through by the editor's own doing.
            tv::db::FbConnection admin;
            admin.attach(m_name, m_server->user(), m_server->password());
            tv::db::FbTransaction transaction(admin);
            tv::db::FbQuery query(admin, transaction);
            query.runFresh(u"delete from mon$attachments where mon$attachment_id <> current_connection"_s);
        },
        [] {});
}

} // namespace
