/*
 * Tests MysysSql, helpers that build single statements from table and column names and run them on
 * the caller's FbQuery, against the main schema of MainSchemaTest. The tests fix each helper's
 * statement text and whether it leaves the caller's transaction active (reads) or ended (writes).
 * They also fix the error value each gives after a database error (-1 or false, with rollback) and
 * the refusal of names that are not plain identifiers. Committed state is read through other(), a
 * second attachment, so anything pending in m_transaction stays invisible there. MaxId and
 * ReadStringById differ: they run in the caller's transaction and let FbError reach the caller.
 */
#include "sql/MysysSql.h"

#include "MainSchemaDb.h"
#include "SchemaTestUtil.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::db::FbQuery;
using tv::sql::MysysSql;
using tv::test::execCommitted;
using tv::test::selectValue;

namespace {

class MysysSqlOps : public tv::test::MainSchemaTest
{
protected:
    // The row is committed through other(), and the largest id is taken as the new row's id. This
    // only holds while nothing else inserts concurrently.
    int addProduct(const QString& name)
    {
        execCommitted(other(), u"insert into p_prod (nazwa) values (:n)"_s,
                      [&](FbQuery& q) { q.param(u"n"_s).setString(name); });
        return selectValue(other(), u"select max(id) from p_prod"_s).toInt();
    }

    // Seen through a second attachment, so only committed work counts.
    int committedCount(const QString& sql) { return selectValue(other(), sql).toInt(); }

    MysysSql m_sql;
};

// Each operation's statement text and how it leaves the transaction.
TEST_F(MysysSqlOps, StatementsAndTransactionEnds)
{
    const int product = addProduct(u"p"_s);
    execCommitted(other(), u"insert into p_objekt (id_p, nazwa, k1) values (:p, 'o', 2)"_s,
                  [&](FbQuery& q) { q.param(u"p"_s).setInt(product); });
    // The cases run in order on the same m_query. After each call sql() still holds the statement
    // it ran, and leftOpen says whether m_transaction is still active.
    const struct
    {
        const char* name;
        std::function<void()> call;
        QString sql;
        bool leftOpen;
    } cases[] = {
        {"Count", [&] { m_sql.Count(*m_query, u"p_prod"_s); }, u"select  count(*) from p_prod"_s, true},
        {"GenId", [&] { m_sql.GenId(*m_query, u"GEN_P_OBJEKT_ID"_s, 1); },
         u"select gen_id( GEN_P_OBJEKT_ID,1 ) from rdb$database "_s, true},
        {"ReadIntById", [&] { m_sql.ReadIntById(*m_query, 555, u"nrv"_s, u"Kver"_s); },
         u"select id, nrv from Kver where id = :id "_s, true},
        {"ReadStringById", [&] { m_sql.ReadStringById(*m_query, product, u"id"_s, u"nazwa"_s, u"p_prod"_s); },
         u"select nazwa from p_prod where id=:id"_s, true},
        {"MaxId", [&] { m_sql.MaxId(*m_query, u"p_prod"_s); }, u"select max(id) from p_prod"_s, true},
        {"DeleteById", [&] { m_sql.DeleteById(*m_query, 999999, u"p_prod"_s); },
         u"delete from p_prod where id = :id"_s, false},
        {"InsertTextNumber",
         [&] { m_sql.InsertTextNumber(*m_query, 7, u"idusera"_s, u"dkey"_s, u"uprawnienia"_s, u"x"_s); },
         u"Insert into uprawnienia (dkey, idusera) Values ( :str, :num)"_s, false},
        {"ExistsPair", [&] { m_sql.ExistsPair(*m_query, product, u"k1"_s, u"id_p"_s, u"p_objekt"_s, 2); },
         u"select id from p_objekt where id_p = :id and k1 = :id2"_s, true},
        {"ExistsKey", [&] { m_sql.ExistsKey(*m_query, 7, u"idusera"_s, u"uprawnienia"_s); },
         u"select idusera from uprawnienia where idusera = :id "_s, true},
        {"UpdateByKey",
         [&] { m_sql.UpdateByKey(*m_query, 7, u"idusera"_s, u"pass2"_s, u"uprawnienia"_s, u"k"_s); },
         u"UPDATE uprawnienia set pass2= :ss \nWHERE idusera = :id"_s, false},
        {"UpdateById", [&] { m_sql.UpdateById(*m_query, product, u"nazwa"_s, u"p_prod"_s, u"q"_s); },
         u"UPDATE p_prod set nazwa= :ss \nWHERE id = :id"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(m_query->sql(), c.sql);
        EXPECT_EQ(m_transaction->isActive(), c.leftOpen);
        EXPECT_TRUE(m_sql.lastError().isEmpty()) << m_sql.lastError().toStdString();
    }
}

TEST_F(MysysSqlOps, CountReadsTheFirstColumn)
{
    // An empty table counts 0. kver holds the single version row, id 555.
    EXPECT_EQ(m_sql.Count(*m_query, u"p_prod"_s), 0);
    addProduct(u"a"_s);
    addProduct(u"b"_s);
    EXPECT_EQ(m_sql.Count(*m_query, u"p_prod"_s), 2);
    EXPECT_EQ(m_sql.Count(*m_query, u"kver"_s), 1);
}

TEST_F(MysysSqlOps, FreshStartDropsUncommittedWork)
{
    m_transaction->start();
    FbQuery pending(m_db->connection(), *m_transaction);
    pending.setSql(u"insert into p_prod (nazwa) values ('niezatwierdzony')"_s);
    pending.exec();
    // Count starts its own work, so the insert pending in m_transaction is not counted, and
    // other() confirms it was never committed.
    EXPECT_EQ(m_sql.Count(*m_query, u"p_prod"_s), 0);
    EXPECT_EQ(committedCount(u"select count(*) from p_prod"_s), 0);
}

TEST_F(MysysSqlOps, GenIdStepsAndReads)
{
    const struct
    {
        qint64 step;
        qint64 expected;
    } steps[] = {{1, 1}, {0, 1}, {5, 6}, {0, 6}, {-2, 4}};
    for (const auto& s : steps)
        EXPECT_EQ(m_sql.GenId(*m_query, u"GRAFIKAID_GENERATOR"_s, s.step), s.expected) << s.step;
    // other() sees 4, so each GenId step is committed.
    EXPECT_EQ(selectValue(other(), u"select gen_id(grafikaid_generator, 0) from rdb$database"_s).toLongLong(),
              4);
}

TEST_F(MysysSqlOps, ReadIntById)
{
    EXPECT_EQ(m_sql.ReadIntById(*m_query, 555, u"nrv"_s, u"Kver"_s), 5);
    // A missing id answers -1.
    EXPECT_EQ(m_sql.ReadIntById(*m_query, 554, u"nrv"_s, u"Kver"_s), -1);
    const int product = addProduct(u"x"_s);
    execCommitted(other(), u"update p_prod set g_occ = 0 where id = :id"_s,
                  [&](FbQuery& q) { q.param(u"id"_s).setInt(product); });
    // A stored zero comes back as 0, distinct from the -1 for a missing row.
    EXPECT_EQ(m_sql.ReadIntById(*m_query, product, u"g_occ"_s, u"p_prod"_s), 0);
}

TEST_F(MysysSqlOps, ReadStringByIdAndMaxId)
{
    // MaxId on an empty table answers 0.
    EXPECT_EQ(m_sql.MaxId(*m_query, u"p_wzorce"_s), 0);
    const int first = addProduct(u"Żółw błotny"_s);
    const int second = addProduct(u"drugi"_s);
    EXPECT_EQ(m_sql.MaxId(*m_query, u"p_prod"_s), second);
    EXPECT_EQ(m_sql.ReadStringById(*m_query, first, u"id"_s, u"nazwa"_s, u"p_prod"_s), u"Żółw błotny"_s);
    // A missing id answers an empty string.
    EXPECT_EQ(m_sql.ReadStringById(*m_query, 424242, u"id"_s, u"nazwa"_s, u"p_prod"_s), QString());
}

// ReadStringById and MaxId run inside the caller's transaction: they see
// its uncommitted rows and leave them in place.
TEST_F(MysysSqlOps, ReadStringByIdAndMaxIdKeepPendingWork)
{
    m_transaction->start();
    FbQuery pending(m_db->connection(), *m_transaction);
    pending.setSql(u"insert into p_prod (id, nazwa) values (77, 'w toku')"_s);
    pending.exec();
    // Row 77 is only pending, yet both reads see it because they use m_transaction.
    EXPECT_EQ(m_sql.MaxId(*m_query, u"p_prod"_s), 77);
    EXPECT_EQ(m_sql.ReadStringById(*m_query, 77, u"id"_s, u"nazwa"_s, u"p_prod"_s), u"w toku"_s);
    // The reads leave the transaction active, so the commit makes the row visible to other().
    ASSERT_TRUE(m_transaction->isActive());
    m_transaction->commit();
    EXPECT_EQ(committedCount(u"select count(*) from p_prod where id = 77"_s), 1);
}

TEST_F(MysysSqlOps, ErrorsOfReadStringByIdAndMaxIdReachTheCaller)
{
    // These two throw FbError instead of answering an error value.
    EXPECT_THROW(m_sql.MaxId(*m_query, u"no_such_table"_s), tv::db::FbError);
    EXPECT_THROW(m_sql.ReadStringById(*m_query, 1, u"id"_s, u"no_col"_s, u"p_prod"_s), tv::db::FbError);
}

TEST_F(MysysSqlOps, DeleteByIdCommitsAlsoForAMissingId)
{
    const int product = addProduct(u"usuń"_s);
    EXPECT_TRUE(m_sql.DeleteById(*m_query, product, u"p_prod"_s));
    EXPECT_EQ(committedCount(u"select count(*) from p_prod"_s), 0);
    // Deleting an id that no longer exists still answers true and ends the transaction.
    EXPECT_TRUE(m_sql.DeleteById(*m_query, product, u"p_prod"_s));
    EXPECT_FALSE(m_transaction->isActive());
}

TEST_F(MysysSqlOps, InsertUpdateAndExistence)
{
    EXPECT_FALSE(m_sql.ExistsKey(*m_query, 7, u"idusera"_s, u"uprawnienia"_s));
    ASSERT_TRUE(m_sql.InsertTextNumber(*m_query, 7, u"idusera"_s, u"dkey"_s, u"uprawnienia"_s, u"..,x00"_s));
    EXPECT_EQ(selectValue(other(), u"select dkey from uprawnienia where idusera = 7"_s).toString(),
              u"..,x00"_s);
    EXPECT_TRUE(m_sql.ExistsKey(*m_query, 7, u"idusera"_s, u"uprawnienia"_s));
    EXPECT_FALSE(m_sql.ExistsKey(*m_query, 8, u"idusera"_s, u"uprawnienia"_s));

    // Polish letters fit Windows-1250, so they are stored and read back unchanged.
    ASSERT_TRUE(m_sql.UpdateByKey(*m_query, 7, u"idusera"_s, u"pass2"_s, u"uprawnienia"_s, u"ŻÓŁĆ"_s));
    EXPECT_EQ(selectValue(other(), u"select pass2 from uprawnienia where idusera = 7"_s).toString(),
              u"ŻÓŁĆ"_s);

    const int product = addProduct(u"stara"_s);
    ASSERT_TRUE(m_sql.UpdateById(*m_query, product, u"nazwa"_s, u"p_prod"_s, u"nowa nazwa"_s));
    EXPECT_EQ(m_sql.ReadStringById(*m_query, product, u"id"_s, u"nazwa"_s, u"p_prod"_s), u"nowa nazwa"_s);

    execCommitted(other(), u"insert into p_objekt (id_p, nazwa, k1) values (:p, 'o', 2)"_s,
                  [&](FbQuery& q) { q.param(u"p"_s).setInt(product); });
    EXPECT_TRUE(m_sql.ExistsPair(*m_query, product, u"k1"_s, u"id_p"_s, u"p_objekt"_s, 2));
    EXPECT_FALSE(m_sql.ExistsPair(*m_query, product, u"k1"_s, u"id_p"_s, u"p_objekt"_s, 3));
    EXPECT_FALSE(m_sql.ExistsPair(*m_query, product + 1, u"k1"_s, u"id_p"_s, u"p_objekt"_s, 2));
}

TEST_F(MysysSqlOps, TextWindows1250CannotHoldIsRefusedAndNothingWritten)
{
    const int product = addProduct(u"bez zmian"_s);
    // The emoji cannot be written in Windows-1250, so the update answers false and sets lastError.
    // The checks below show the transaction ended and nothing was written.
    EXPECT_FALSE(m_sql.UpdateById(*m_query, product, u"nazwa"_s, u"p_prod"_s, u"kot 🐱"_s));
    EXPECT_FALSE(m_sql.lastError().isEmpty());
    EXPECT_FALSE(m_sql.InsertTextNumber(*m_query, 9, u"idusera"_s, u"dkey"_s, u"uprawnienia"_s, u"🐱"_s));
    EXPECT_FALSE(m_transaction->isActive());
    EXPECT_EQ(selectValue(other(), u"select nazwa from p_prod where id = :id"_s,
                          [&](FbQuery& q) { q.param(u"id"_s).setInt(product); })
                  .toString(),
              u"bez zmian"_s);
    EXPECT_EQ(committedCount(u"select count(*) from uprawnienia"_s), 0);
}

// Database errors are swallowed after a rollback by the operations that
// answer with a flag or -1.
TEST_F(MysysSqlOps, DatabaseErrorsRollBackAndAnswerTheErrorValue)
{
    // The transaction is started so the first case shows that a database error ends it by
    // rollback.
    m_transaction->start();
    FbQuery pending(m_db->connection(), *m_transaction);
    const struct
    {
        const char* name;
        std::function<qint64()> call;
        qint64 expected;
    } cases[] = {
        {"Count", [&] { return qint64(m_sql.Count(*m_query, u"no_such_table"_s)); }, -1},
        {"GenId", [&] { return m_sql.GenId(*m_query, u"NO_SUCH_GENERATOR"_s, 1); }, -1},
        {"ReadIntById", [&] { return qint64(m_sql.ReadIntById(*m_query, 555, u"no_col"_s, u"kver"_s)); }, -1},
        {"DeleteById", [&] { return qint64(m_sql.DeleteById(*m_query, 1, u"no_such_table"_s)); }, 0},
        {"InsertTextNumber",
         [&] {
             return qint64(
                 m_sql.InsertTextNumber(*m_query, 1, u"idusera"_s, u"no_col"_s, u"uprawnienia"_s, u"x"_s));
         },
         0},
        {"ExistsPair",
         [&] { return qint64(m_sql.ExistsPair(*m_query, 1, u"k1"_s, u"no_col"_s, u"p_objekt"_s, 2)); }, 0},
        {"ExistsKey", [&] { return qint64(m_sql.ExistsKey(*m_query, 1, u"no_col"_s, u"p_objekt"_s)); }, 0},
        {"UpdateByKey",
         [&] { return qint64(m_sql.UpdateByKey(*m_query, 1, u"id"_s, u"no_col"_s, u"p_prod"_s, u"x"_s)); },
         0},
        {"UpdateById",
         [&] { return qint64(m_sql.UpdateById(*m_query, 1, u"nazwa"_s, u"no_such_table"_s, u"x"_s)); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
        EXPECT_FALSE(m_transaction->isActive());
        EXPECT_FALSE(m_sql.lastError().isEmpty());
    }
}

// Names are pasted into statements: anything but a plain identifier is
// refused before a statement is built, and the caller's transaction is
// left alone.
TEST_F(MysysSqlOps, NamesThatAreNoIdentifiersAreRefused)
{
    addProduct(u"zostaje"_s);
    // A table name carrying extra statement text after the name.
    const QString evil = u"p_prod where 1=1; delete from kver"_s;
    const struct
    {
        const char* name;
        std::function<qint64()> call;
        qint64 expected;
    } cases[] = {
        {"Count", [&] { return qint64(m_sql.Count(*m_query, evil)); }, -1},
        {"GenId", [&] { return m_sql.GenId(*m_query, u"GEN_P_OBJEKT_ID,1) from rdb$database --"_s, 1); }, -1},
        {"ReadIntById", [&] { return qint64(m_sql.ReadIntById(*m_query, 555, u"nrv"_s, evil)); }, -1},
        {"DeleteById", [&] { return qint64(m_sql.DeleteById(*m_query, 1, evil)); }, 0},
        {"InsertTextNumber",
         [&] { return qint64(m_sql.InsertTextNumber(*m_query, 1, u"idusera"_s, u"dkey"_s, evil, u"x"_s)); },
         0},
        {"ExistsPair",
         [&] { return qint64(m_sql.ExistsPair(*m_query, 1, u"k1 or 1=1"_s, u"id_p"_s, u"p_objekt"_s, 2)); },
         0},
        {"ExistsKey", [&] { return qint64(m_sql.ExistsKey(*m_query, 1, u"\"ID\""_s, u"p_prod"_s)); }, 0},
        {"UpdateByKey",
         [&] {
             return qint64(m_sql.UpdateByKey(*m_query, 1, u"id or 1=1"_s, u"nazwa"_s, u"p_prod"_s, u"x"_s));
         },
         0},
        {"UpdateById",
         [&] { return qint64(m_sql.UpdateById(*m_query, 1, u"nazwa=nazwa, opis"_s, u"p_prod"_s, u"x"_s)); },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker statement is set first. Finding it unchanged afterwards shows the refusal came
        // before any statement text was built.
        m_query->setSql(u"select 1 from rdb$database"_s);
        EXPECT_EQ(c.call(), c.expected);
        EXPECT_TRUE(m_sql.lastError().startsWith(u"Niedozwolona nazwa"_s)) << m_sql.lastError().toStdString();
        EXPECT_EQ(m_query->sql(), u"select 1 from rdb$database"_s);
    }
    // MaxId and ReadStringById throw FbError for such names instead of answering a value.
    EXPECT_THROW(m_sql.MaxId(*m_query, evil), tv::db::FbError);
    EXPECT_THROW(m_sql.ReadStringById(*m_query, 1, u"id"_s, u"nazwa"_s, evil), tv::db::FbError);
    // One version row and one product remain, so none of the pasted statements ran.
    EXPECT_EQ(committedCount(u"select count(*) from kver"_s), 1);
    EXPECT_EQ(committedCount(u"select count(*) from p_prod"_s), 1);
}

// A second run finds the structure in place: the error names the statement
// and nothing of the run is committed.
TEST_F(MysysSqlOps, InstallingTwiceFailsNamingTheStatement)
{
    try {
        // Installing the main schema again over the fixture's schema must throw. The message names
        // the failing statement, and the counts below show the version and settings rows are
        // unchanged.
        tv::schema::SchemaInstaller(m_db->connection()).install(tv::schema::DatabaseKind::Main);
        FAIL() << "no exception";
    } catch (const tv::db::FbError& e) {
        EXPECT_TRUE(e.message().contains(u"CREATE TABLE P_PROD"_s)) << e.message().toStdString();
    }
    EXPECT_EQ(committedCount(u"select count(*) from kver"_s), 1);
    EXPECT_EQ(committedCount(u"select count(*) from ustawienia"_s), 1);
}

TEST_F(MysysSqlOps, LocateIdMovesToTheRowAndKeepsItWhenMissing)
{
    const int a = addProduct(u"a"_s);
    const int b = addProduct(u"b"_s);
    addProduct(u"c"_s);
    tv::db::FbTransaction transaction(m_db->connection());
    tv::db::BrowseDataset dataset(m_db->connection(), transaction);
    dataset.setSql(u"select * from p_prod order by id"_s);
    dataset.open();
    // The spy is attached after open, so only moves made by LocateId are counted.
    QSignalSpy moved(&dataset, &tv::db::BrowseDataset::currentChanged);

    EXPECT_TRUE(m_sql.LocateId(dataset, b));
    EXPECT_EQ(dataset.asInt(u"ID"_s), b);
    EXPECT_EQ(moved.count(), 1);
    // Controls are enabled again after a successful locate.
    EXPECT_FALSE(dataset.controlsDisabled());

    // A missing id answers false and leaves the cursor on row b.
    EXPECT_FALSE(m_sql.LocateId(dataset, 999999));
    EXPECT_EQ(dataset.asInt(u"ID"_s), b);
    EXPECT_TRUE(m_sql.LocateId(dataset, a));
    // a is the first row in id order, so recNo is 0.
    EXPECT_EQ(dataset.recNo(), 0);
}

TEST_F(MysysSqlOps, FailedLocateIdLeavesTheDatasetSendingChanges)
{
    addProduct(u"a"_s);
    addProduct(u"b"_s);
    tv::db::FbTransaction transaction(m_db->connection());
    tv::db::BrowseDataset dataset(m_db->connection(), transaction);
    dataset.setSql(u"select nazwa from p_prod order by nazwa"_s); // no ID field to locate on
    dataset.open();
    // Without an ID field LocateId throws, yet controls are re-enabled. The move below still emits
    // currentChanged with the new row number 1.
    EXPECT_THROW(m_sql.LocateId(dataset, 1), tv::db::FbError);
    EXPECT_FALSE(dataset.controlsDisabled());

    QSignalSpy moved(&dataset, &tv::db::BrowseDataset::currentChanged);
    ASSERT_TRUE(dataset.moveTo(1));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
}

TEST_F(MysysSqlOps, SetDataSetFormatsGivesTheCommonFormats)
{
    tv::db::FbTransaction transaction(m_db->connection());
    tv::db::BrowseDataset dataset(m_db->connection(), transaction);
    // The formats are set before the query is opened and apply once it opens.
    m_sql.SetDataSetFormats(dataset);
    EXPECT_EQ(dataset.displayFormats().dateTime, u"yyyy-MM-dd  HH:mm:ss"_s);
    EXPECT_EQ(dataset.displayFormats().date, u"yyyy-MM-dd"_s);
    EXPECT_EQ(dataset.displayFormats().time, u"HH:mm:ss"_s);
    EXPECT_EQ(dataset.displayFormats().number, u"#,##0.00"_s);

    execCommitted(other(),
                  u"insert into log1 (czas, te, usr, ev) values ('2024-03-05 06:07:08', 1, 'u', 'e')"_s);
    dataset.setSql(u"select czas from log1"_s);
    dataset.open();
    // The date-time format puts two spaces between the date and the time.
    EXPECT_EQ(dataset.displayText(0, u"CZAS"_s), u"2024-03-05  06:07:08"_s);
}

} // namespace
