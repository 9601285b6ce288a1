/*
 * Checks FbConnection and FbError against an embedded database. It covers a new database's
 * dialect, page size, forced writes and WIN1250 character set, plus attach, detach and drop. It
 * also covers error codes for a missing file, and adopted handles that share an attachment without
 * owning it. Transactions and queries stay bound to their connection across reattachment. When the
 * attachment goes, whether by detach, reconnect, mark-lost or a kill, the transaction becomes
 * inactive or the connection is marked lost. The next start or runFresh then attaches again and
 * prepares the statement again.
 */
#include "db/FbConnection.h"

#include "EmbeddedDb.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <ibase.h>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

// Empty fixture whose parameter is the dialect passed to EmbeddedDb.
class Dialects : public ::testing::TestWithParam<int>
{
};

TEST_P(Dialects, CreatesWin1250DatabaseWithForcedWrites)
{
    EmbeddedDb db(GetParam());
    TV_REQUIRE_DB(db);
    EXPECT_TRUE(QFileInfo::exists(db.databasePath()));
    // EmbeddedDb exports its data directory through TERVANA_DATA_DIR as UTF-8.
    EXPECT_EQ(qgetenv("TERVANA_DATA_DIR"), db.dataDir().toUtf8());

    const FbDatabaseInfo info = db.connection().info();
    EXPECT_EQ(info.dialect, GetParam());
    EXPECT_EQ(db.connection().dialect(), GetParam());
    EXPECT_EQ(info.pageSize, 8192);
    EXPECT_TRUE(info.forcedWrites);
    EXPECT_GT(info.allocatedPages, 0);
    // sizeInBytes is pageSize × allocatedPages; for example, 8192 × 100 pages gives 819200.
    EXPECT_EQ(info.sizeInBytes(), info.pageSize * info.allocatedPages);

    FbTransaction tr(db.connection());
    FbQuery q(db.connection(), tr);
    tr.start();
    q.setSql(u"select rdb$character_set_name from rdb$database"_s);
    q.exec();
    // The character set name is a padded CHAR column, hence trimmed().
    EXPECT_EQ(q.field(0).toString().trimmed(), u"WIN1250"_s);
}

INSTANTIATE_TEST_SUITE_P(OneAndThree, Dialects, ::testing::Values(1, 3));

TEST(FbConnection, InfoReportsForcedWritesSwitchedOff)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.connection().detach();
    const QString gfix = QStandardPaths::findExecutable(u"gfix"_s);
    if (gfix.isEmpty())
        GTEST_SKIP() << "gfix (firebird3.0-utils) not installed";
    QProcess process;
    // gfix -write async switches forced writes off in the file, so a fresh attachment must then
    // report them off.
    process.start(gfix, {u"-write"_s, u"async"_s, u"-user"_s, EmbeddedDb::user(), db.databasePath()});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    auto connection = db.openConnection();
    EXPECT_FALSE(connection->info().forcedWrites);
}

TEST(FbConnection, DropDatabaseRemovesTheFile)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    FbConnection connection;
    const QString path = db.dataDir() + u"dropped.fdb"_s;
    connection.create(path, EmbeddedDb::user(), EmbeddedDb::password(), 1);
    ASSERT_TRUE(QFileInfo::exists(path));
    FbConnection guest;
    // The guest holds the owner's handle without owning it, so dropDatabase through it must throw,
    // while the owner's drop detaches and deletes the file.
    guest.adopt(connection.handle());
    EXPECT_THROW(guest.dropDatabase(), FbError); // never through a borrowed handle
    connection.dropDatabase();
    EXPECT_FALSE(connection.isConnected());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(FbConnection, AttachesToAnExistingFileAndDetaches)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    FbConnection second;
    EXPECT_FALSE(second.isConnected());
    second.attach(db.databasePath(), EmbeddedDb::user(), EmbeddedDb::password());
    EXPECT_TRUE(second.isConnected());
    EXPECT_TRUE(second.ownsHandle());
    EXPECT_NE(second.handle(), 0u);
    EXPECT_EQ(second.databaseName(), db.databasePath());
    EXPECT_TRUE(second.ping());
    second.detach();
    EXPECT_FALSE(second.isConnected());
    // ping on a detached connection returns false rather than throwing.
    EXPECT_FALSE(second.ping());
}

TEST(FbConnection, MissingFileGivesServerMessageAndCode)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    FbConnection connection;
    try {
        connection.attach(db.dataDir() + u"missing.fdb"_s, EmbeddedDb::user(), EmbeddedDb::password());
        FAIL() << "attach of a missing file succeeded";
    } catch (const FbError& error) {
        // A missing file is an I/O error whose message names the file, and it is not classed as a
        // lost connection.
        EXPECT_TRUE(error.hasCode(isc_io_error)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"missing.fdb"_s));
        EXPECT_FALSE(error.isConnectionLost());
    }
    EXPECT_FALSE(connection.isConnected());
}

TEST(FbConnection, AdoptedHandleSeesOwnersCommittedRowsAndIsNeverDetached)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table t (id integer, name varchar(20))"_s);
    db.exec(u"insert into t values (1, 'host row')"_s);

    // A second attachment, separate from the fixture's, lends its handle to the guest.
    auto host = db.openConnection();
    {
        FbConnection guest;
        guest.adopt(host->handle());
        EXPECT_TRUE(guest.isConnected());
        EXPECT_FALSE(guest.ownsHandle());
        // The dialect is read from the adopted attachment, which here is 3.
        EXPECT_EQ(guest.dialect(), 3);

        FbTransaction tr(guest);
        FbQuery q(guest, tr);
        q.beginFresh(u"select name from t where id = :id"_s);
        q.param(u"id"_s).setInt(1);
        q.exec();
        // Firebird upper-cases the unquoted column name, so the field is found as NAME.
        EXPECT_EQ(q.asString(u"NAME"_s), u"host row"_s);
        tr.commit();

        // runFresh commits this insert on the shared attachment, which is why the host later
        // counts 2 rows.
        q.runFresh(u"insert into t values (2, 'guest row')"_s);
        // An adopted connection cannot reconnect, because it has no parameters of its own to
        // attach with.
        EXPECT_THROW(guest.reconnect(), FbError);
    } // guest goes away: the host's attachment must stay usable

    EXPECT_TRUE(host->ping());
    FbTransaction tr(*host);
    FbQuery q(*host, tr);
    tr.start();
    q.setSql(u"select count(*) from t"_s);
    q.exec();
    EXPECT_EQ(q.field(0).toInt(), 2);
}

TEST(FbConnection, ReconnectAttachesAgainWithRememberedParameters)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    auto connection = db.openConnection();
    FbTransaction tr(*connection);
    FbQuery q(*connection, tr);
    tr.start();
    q.setSql(u"select 1 from rdb$database"_s);
    q.exec();
    // generation increases with each new attachment, which lets holders tell that their handles
    // are stale.
    const quint64 before = connection->generation();

    connection->reconnect();
    EXPECT_TRUE(connection->isConnected());
    EXPECT_FALSE(tr.isActive()); // the old transaction died with the old attachment
    EXPECT_GT(connection->generation(), before);

    tr.start(); // the prepared statement is prepared again on the new attachment
    q.exec();
    EXPECT_EQ(q.field(0).toInt(), 1);
}

TEST(FbConnection, StartAfterLostConnectionReattaches)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    auto connection = db.openConnection();
    // markLost sets the lost state by hand without any network fault.
    connection->markLost();
    EXPECT_FALSE(connection->isConnected());
    EXPECT_TRUE(connection->isLost());

    FbTransaction tr(*connection);
    FbQuery q(*connection, tr);
    // runFresh on a lost connection attaches again before running.
    q.runFresh(u"select 1 from rdb$database"_s);
    EXPECT_TRUE(connection->isConnected());
    EXPECT_FALSE(connection->isLost());
}

TEST(FbConnection, KilledAttachmentIsRecognisedAsLostAndTheNextOperationSucceeds)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    auto victim = db.openConnection();
    FbTransaction tr(*victim);
    FbQuery q(*victim, tr);
    // The attachment id is remembered so the kill below can target it and the test can later show
    // that a new one was made.
    q.runFresh(u"select current_connection from rdb$database"_s);
    const qint64 attachment = q.field(0).toLongLong();

    // Another attachment ends this one, as a server shutdown would.
    FbQuery killer(db.connection(), db.transaction());
    // Deleting from mon$attachments ends that attachment in Firebird.
    killer.runFresh(u"delete from mon$attachments where mon$attachment_id = :id"_s,
                    [&](FbQuery& k) { k.param(u"id"_s).setInt64(attachment); });

    try {
        q.runFresh(u"select 1 from rdb$database"_s);
        FAIL() << "the killed attachment still answered";
    } catch (const FbError& error) {
        // The failure must be classed as a lost connection, which also marks the connection lost
        // and makes ping false.
        EXPECT_TRUE(error.isConnectionLost()) << error.message().toStdString();
    }
    EXPECT_TRUE(victim->isLost());
    EXPECT_FALSE(victim->ping());

    // The next runFresh reattaches, so the id differs and the lost state clears.
    q.runFresh(u"select current_connection from rdb$database"_s);
    EXPECT_NE(q.field(0).toLongLong(), attachment);
    EXPECT_FALSE(victim->isLost());
}

TEST(FbConnection, DetachRollsBackOpenTransactions)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table t (id integer)"_s);
    {
        auto connection = db.openConnection();
        FbTransaction tr(*connection);
        FbQuery q(*connection, tr);
        q.beginFresh(u"insert into t values (7)"_s);
        // The insert is executed but never committed.
        q.exec();
        // Detaching rolls back the open transaction, so the fixture's count below is 0.
        connection->detach();
        EXPECT_FALSE(tr.isActive());
    }
    FbQuery q(db.connection(), db.transaction());
    q.beginFresh(u"select count(*) from t"_s);
    q.exec();
    EXPECT_EQ(q.field(0).toInt(), 0);
}

TEST(FbError, RecognisesLostConnectionCodes)
{
    // The network, lost-connection, net-read and shutdown codes count as lost, as does a list that
    // only contains one of them. A constraint code or no codes at all does not.
    EXPECT_TRUE(FbError(u"x"_s, -902, {isc_network_error}).isConnectionLost());
    EXPECT_TRUE(FbError(u"x"_s, -902, {isc_lost_db_connection}).isConnectionLost());
    EXPECT_TRUE(FbError(u"x"_s, -902, {isc_net_read_err, isc_network_error}).isConnectionLost());
    EXPECT_TRUE(FbError(u"x"_s, -902, {isc_att_shutdown}).isConnectionLost());
    EXPECT_FALSE(FbError(u"x"_s, -803, {isc_unique_key_violation}).isConnectionLost());
    EXPECT_FALSE(FbError(u"x"_s).isConnectionLost());
    // primaryCode is the first code in the list.
    EXPECT_EQ(FbError(u"x"_s, -902, {isc_network_error, 7}).primaryCode(), isc_network_error);
    // what() keeps the Polish letters, matching the narrow literal byte for byte.
    EXPECT_STREQ(FbError(u"zażółć"_s).what(), "zażółć");
}

} // namespace
