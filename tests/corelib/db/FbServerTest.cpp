/*
 * Runs FbConnection, FbTransaction and FbQuery against a Firebird server reached over the network
 * instead of an embedded database. SetUp reads the server, folder and login from environment
 * variables and skips when the server, folder or user is missing. It then creates a database with
 * a random name, which TearDown drops, and attach opens further connections to it. The tests check
 * that Polish text survives the wire. They also check that an attachment ended from another
 * connection is reported as lost, and that the next runFresh on the same query succeeds.
 */
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::db;

namespace {

// Against the Firebird server the test script starts on loopback; its address,
// folder and test login come from the environment.
class FbServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = qEnvironmentVariable("TERVANA_FB_SERVER");
        m_folder = qEnvironmentVariable("TERVANA_FB_DIR");
        m_user = qEnvironmentVariable("TERVANA_FB_USER");
        m_password = qEnvironmentVariable("TERVANA_FB_PASSWORD");
        if (m_server.isEmpty() || m_folder.isEmpty() || m_user.isEmpty())
            GTEST_SKIP() << "no test server (TERVANA_FB_SERVER, TERVANA_FB_DIR, TERVANA_FB_USER unset)";
        // The UUID keeps runs from colliding on one database file; server:path is the form used to
        // reach a database on another host.
        m_name =
            m_server + u':' + m_folder + u"dal-"_s + QUuid::createUuid().toString(QUuid::Id128) + u".fdb"_s;
        m_owner.create(m_name, m_user, m_password, 3);
    }

    void TearDown() override
    {
        // The drop happens only while the owner is connected, so a skipped SetUp leaves nothing to
        // undo.
        if (m_owner.isConnected())
            m_owner.dropDatabase();
    }

    // Each call gives a separate attachment owned by the caller.
    std::unique_ptr<FbConnection> attach()
    {
        auto connection = std::make_unique<FbConnection>();
        connection->attach(m_name, m_user, m_password);
        return connection;
    }

    QString m_server, m_folder, m_user, m_password, m_name;
    FbConnection m_owner;
};

TEST_F(FbServerTest, PolishTextTravelsOverTheNetwork)
{
    FbTransaction tr(m_owner);
    FbQuery q(m_owner, tr);
    q.runFresh(u"create table t (id integer, name varchar(30))"_s);
    q.runFresh(u"insert into t values (1, :n)"_s,
               [](FbQuery& query) { query.param(u"n"_s).setString(u"żółty"_s); });
    q.beginFresh(u"select name from t where upper(name) = :n"_s);
    q.param(u"n"_s).setString(u"ŻÓŁTY"_s);
    q.exec();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString(u"name"_s), u"żółty"_s);
    EXPECT_TRUE(m_owner.info().forcedWrites);
    tr.commit();
}

TEST_F(FbServerTest, EndedAttachmentIsLostAndTheNextOperationSucceeds)
{
    auto victim = attach();
    FbTransaction tr(*victim);
    FbQuery q(*victim, tr);
    q.runFresh(u"select current_connection from rdb$database"_s);
    const qint64 attachment = q.field(0).toLongLong();

    FbTransaction ownerTr(m_owner);
    FbQuery killer(m_owner, ownerTr);
    // Deleting the attachment's row from mon$attachments makes the server end that attachment.
    killer.runFresh(u"delete from mon$attachments where mon$attachment_id = :id"_s,
                    [&](FbQuery& k) { k.param(u"id"_s).setInt64(attachment); });
    try {
        q.runFresh(u"select 1 from rdb$database"_s);
        FAIL() << "the ended attachment still answered";
    } catch (const FbError& error) {
        EXPECT_TRUE(error.isConnectionLost()) << error.message().toStdString();
    }
    // The query recovers by itself; a different current_connection shows that it runs on a new
    // attachment.
    q.runFresh(u"select current_connection from rdb$database"_s);
    EXPECT_NE(q.field(0).toLongLong(), attachment);
    victim->detach();
}

} // namespace
