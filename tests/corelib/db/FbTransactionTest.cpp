/*
 * Tests FbTransaction on an embedded database whose fixture holds table t with one committed row.
 * count reads through its own transaction, so it only sees committed rows. The tests cover commit,
 * commitRetaining and rollback, rollback when an active transaction is destroyed, read-only mode,
 * read committed against snapshot isolation, a lock conflict between two connections reported
 * without waiting, and a rollback timer that emits timedOut.
 */
#include "db/FbTransaction.h"

#include "EmbeddedDb.h"
#include "db/FbError.h"
#include "db/FbQuery.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ibase.h>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

class FbTransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        m_db.exec(u"create table t (id integer not null primary key, name varchar(20))"_s);
        m_db.exec(u"insert into t values (1, 'one')"_s);
    }

    int count()
    {
        FbTransaction tr(m_db.connection());
        FbQuery q(m_db.connection(), tr);
        q.beginFresh(u"select count(*) from t"_s);
        q.exec();
        return q.field(0).toInt();
    }

    EmbeddedDb m_db;
};

TEST_F(FbTransactionTest, CommitKeepsAndRollbackDrops)
{
    FbTransaction tr(m_db.connection());
    FbQuery q(m_db.connection(), tr);
    q.beginFresh(u"insert into t values (2, 'two')"_s);
    q.exec();
    tr.rollback();
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(count(), 1);

    q.beginFresh(u"insert into t values (2, 'two')"_s);
    q.exec();
    // commitRetaining commits but keeps the transaction active, so setSql plus exec work without a
    // new beginFresh.
    tr.commitRetaining();
    EXPECT_TRUE(tr.isActive());
    q.setSql(u"insert into t values (3, 'three')"_s);
    q.exec();
    tr.commit();
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(count(), 3);
    // commit on a transaction that is no longer active throws.
    EXPECT_THROW(tr.commit(), FbError);
}

TEST_F(FbTransactionTest, DestroyingAnActiveTransactionRollsBack)
{
    {
        FbTransaction tr(m_db.connection());
        FbQuery q(m_db.connection(), tr);
        q.beginFresh(u"insert into t values (2, 'two')"_s);
        q.exec();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(FbTransactionTest, ReadOnlyRefusesWrites)
{
    FbTransactionOptions options;
    options.readOnly = true;
    FbTransaction tr(m_db.connection(), options);
    FbQuery q(m_db.connection(), tr);
    q.beginFresh(u"select name from t"_s);
    q.exec();
    EXPECT_EQ(q.asString(u"name"_s), u"one"_s);
    try {
        q.runFresh(u"delete from t"_s);
        FAIL() << "a read-only transaction wrote";
    } catch (const FbError& error) {
        EXPECT_TRUE(error.hasCode(isc_read_only_trans)) << error.message().toStdString();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(FbTransactionTest, ReadCommittedSeesLaterCommitsSnapshotDoesNot)
{
    // committed uses the default options, which the test expects to behave as read committed.
    FbTransaction committed(m_db.connection());
    FbTransactionOptions snapshotOptions;
    snapshotOptions.isolation = FbTransactionOptions::Isolation::Snapshot;
    FbTransaction snapshot(m_db.connection(), snapshotOptions);
    committed.start();
    snapshot.start();
    FbQuery a(m_db.connection(), committed);
    FbQuery b(m_db.connection(), snapshot);
    a.setSql(u"select count(*) from t"_s);
    b.setSql(u"select count(*) from t"_s);
    a.exec();
    b.exec();

    // m_db.exec commits on its own, so a sees 2 rows while the snapshot still counts 1.
    m_db.exec(u"insert into t values (2, 'two')"_s);
    a.exec();
    b.exec();
    EXPECT_EQ(a.field(0).toInt(), 2);
    EXPECT_EQ(b.field(0).toInt(), 1);
}

TEST_F(FbTransactionTest, NoWaitReportsALockConflictAtOnce)
{
    // A second connection holds an uncommitted update of row 1. The update from the fixture's
    // connection must fail at once, and either conflict code is accepted.
    auto other = m_db.openConnection();
    FbTransaction first(*other);
    FbQuery q1(*other, first);
    q1.beginFresh(u"update t set name = 'first' where id = 1"_s);
    q1.exec();

    FbTransaction second(m_db.connection());
    FbQuery q2(m_db.connection(), second);
    try {
        q2.runFresh(u"update t set name = 'second' where id = 1"_s);
        FAIL() << "no conflict reported";
    } catch (const FbError& error) {
        EXPECT_TRUE(error.hasCode(isc_lock_conflict) || error.hasCode(isc_update_conflict))
            << error.message().toStdString();
    }
    // The commit releases the lock held by the first transaction.
    first.commit();
}

TEST_F(FbTransactionTest, IdleTransactionIsRolledBackOnTimeout)
{
    FbTransaction tr(m_db.connection());
    // Once the timer fires, the pending insert is gone and the transaction is inactive.
    tr.setRollbackOnTimeout(50);
    QSignalSpy timedOut(&tr, &FbTransaction::timedOut);
    FbQuery q(m_db.connection(), tr);
    q.beginFresh(u"insert into t values (9, 'forgotten')"_s);
    q.exec();
    ASSERT_TRUE(timedOut.wait(10000));
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(count(), 1);

    // Ended in time: no timeout fires afterwards.
    q.beginFresh(u"insert into t values (9, 'kept')"_s);
    q.exec();
    tr.commit();
    // After an explicit commit no further timedOut arrives within 200 ms of waiting, and the kept
    // row makes the count 2.
    EXPECT_FALSE(timedOut.wait(200));
    EXPECT_EQ(timedOut.count(), 1);
    EXPECT_EQ(count(), 2);
}

} // namespace
