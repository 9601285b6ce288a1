/*
 * Exercises FbQuery against an embedded database. Each test gets a fresh table t with one column
 * per supported type, plus a transaction and a query built on the fixture's connection. Tests
 * either drive the query through beginFresh, param and exec, or call runFresh with a lambda that
 * binds the parameters. Results are then read by column name, by index or through typed accessors.
 * Besides value round trips, the tests cover named-parameter handling, refusal of text outside
 * Windows-1250, server codes carried by FbError, rollback of pending work on a fresh start, row
 * iteration and affected-row counts, RETURNING and procedure output, and dialect 1 behaviour.
 */
#include "db/FbQuery.h"

#include "EmbeddedDb.h"
#include "db/FbError.h"
#include "db/FbTransaction.h"

#include <gtest/gtest.h>
#include <ibase.h>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

class FbQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        // The table is created through m_db.exec before any transaction of the fixture exists, so
        // later transactions see it. memo is a text blob, which fieldInfo is expected to report as
        // Text rather than String.
        m_db.exec(u"create table t (id integer not null primary key, name varchar(40), code char(6), "
                  u"big bigint, price numeric(18,2), ratio double precision, dzien date, czas time, "
                  u"stempel timestamp, flaga boolean, memo blob sub_type 1)"_s);
        m_tr = std::make_unique<FbTransaction>(m_db.connection());
        m_q = std::make_unique<FbQuery>(m_db.connection(), *m_tr);
    }

    // Counts rows through its own transaction and query, so it sees only committed rows and leaves
    // m_tr alone. Tests use it to prove that refused or rolled-back work left nothing in t. The
    // default where of 1=1 counts every row, and the condition is pasted into the text, not bound.
    int count(const QString& where = u"1=1"_s)
    {
        FbTransaction tr(m_db.connection());
        FbQuery q(m_db.connection(), tr);
        q.beginFresh(u"select count(*) from t where "_s + where);
        q.exec();
        return q.field(0).toInt();
    }

    // Members are destroyed in reverse order of declaration, so the query goes before its
    // transaction and both go before the database they use.
    EmbeddedDb m_db;
    std::unique_ptr<FbTransaction> m_tr;
    std::unique_ptr<FbQuery> m_q;
};

TEST_F(FbQueryTest, RoundTripsEveryTypeByName)
{
    // A leap day with milliseconds checks that both the date and the sub-second part survive the
    // timestamp round trip.
    const QDateTime stamp(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    m_q->runFresh(
        u"insert into t (id, name, code, big, price, ratio, dzien, czas, stempel, flaga, memo) "
        u"values (:id, :name, :code, :big, :price, :ratio, :dzien, :czas, :stempel, :flaga, :memo)"_s,
        [&](FbQuery& q) {
            q.param(u"id"_s).setInt(1);
            // Names are matched regardless of case, so NAME binds :name; the parser upper-cases
            // the names it collects.
            q.param(u"NAME"_s).setString(u"Zażółć gęślą jaźń ŻÓŁTY"_s);
            // code is CHAR(6), so the server pads 'AB' with spaces, and the read-back expects the
            // padding stripped.
            q.param(u"code"_s).setString(u"AB"_s);
            // The value lies beyond 32-bit range, so it only survives if BIGINT travels as 64
            // bits.
            q.param(u"big"_s).setInt64(9'000'000'000'123LL);
            // price is NUMERIC(18,2) but is fed a double; 1234.56 has exactly two decimals, so the
            // scaled round trip compares equal.
            q.param(u"price"_s).setDouble(1234.56);
            q.param(u"ratio"_s).setDouble(0.125);
            // A date before 1900 checks that date conversion copes with early days.
            q.param(u"dzien"_s).setDate(QDate(1899, 12, 30));
            q.param(u"czas"_s).setTime(QTime(7, 8, 9));
            q.param(u"stempel"_s).setDateTime(stamp);
            q.param(u"flaga"_s).setBool(true);
            q.param(u"memo"_s).setString(u"Notatka: źdźbło"_s);
        });
    EXPECT_EQ(m_q->rowsAffected(), 1);

    // runFresh has already committed the insert, so this select in a new transaction sees the row.
    m_q->beginFresh(u"select * from t where id = :id"_s);
    m_q->param(u"id"_s).setInt(1);
    m_q->exec();
    ASSERT_FALSE(m_q->eof());
    EXPECT_EQ(m_q->asInt(u"id"_s), 1);
    EXPECT_EQ(m_q->asString(u"name"_s), u"Zażółć gęślą jaźń ŻÓŁTY"_s);
    EXPECT_EQ(m_q->asString(u"code"_s), u"AB"_s); // CHAR comes back without its padding
    EXPECT_EQ(m_q->asInt64(u"big"_s), 9'000'000'000'123LL);
    EXPECT_DOUBLE_EQ(m_q->asDouble(u"price"_s), 1234.56);
    EXPECT_DOUBLE_EQ(m_q->asDouble(u"ratio"_s), 0.125);
    EXPECT_EQ(m_q->asDate(u"dzien"_s), QDate(1899, 12, 30));
    EXPECT_EQ(m_q->field(u"czas"_s).toTime(), QTime(7, 8, 9));
    EXPECT_EQ(m_q->asDateTime(u"stempel"_s), stamp);
    EXPECT_TRUE(m_q->field(u"flaga"_s).toBool());
    EXPECT_EQ(m_q->asString(u"memo"_s), u"Notatka: źdźbło"_s);

    // fieldInfo reports the logical type: NUMERIC(18,2) becomes Float and a text blob becomes
    // Text. relation gives the table name in upper case.
    EXPECT_EQ(m_q->fieldInfo(m_q->fieldIndex(u"name"_s)).type, FbFieldType::String);
    EXPECT_EQ(m_q->fieldInfo(m_q->fieldIndex(u"price"_s)).type, FbFieldType::Float);
    EXPECT_EQ(m_q->fieldInfo(m_q->fieldIndex(u"big"_s)).type, FbFieldType::BigInt);
    EXPECT_EQ(m_q->fieldInfo(m_q->fieldIndex(u"dzien"_s)).type, FbFieldType::Date);
    EXPECT_EQ(m_q->fieldInfo(m_q->fieldIndex(u"memo"_s)).type, FbFieldType::Text);
    EXPECT_EQ(m_q->fieldInfo(0).relation, u"T"_s);

    // Past the single row, next answers false and leaves eof set.
    EXPECT_FALSE(m_q->next());
    EXPECT_TRUE(m_q->eof());
}

TEST_F(FbQueryTest, NullsTravelBothWays)
{
    m_q->runFresh(u"insert into t (id, name, dzien, price) values (:id, :name, :dzien, :price)"_s,
                  [](FbQuery& q) {
                      q.param(u"id"_s).setInt(2);
                      // setNull and an empty QVariant both bind NULL, and price, which is never
                      // bound, goes as NULL too.
                      q.param(u"name"_s).setNull();
                      q.param(u"dzien"_s).setValue(QVariant());
                      // price left unset: NULL as well
                  });
    m_q->beginFresh(u"select name, dzien, price, big from t where id = 2"_s);
    m_q->exec();
    // big is not in the insert list, so it is NULL as well.
    for (const auto* name : {u"name", u"dzien", u"price", u"big"})
        EXPECT_TRUE(m_q->isNull(QString::fromUtf16(name))) << QString::fromUtf16(name).toStdString();
    // Typed accessors read a NULL as the empty value: a null QString and 0.
    EXPECT_EQ(m_q->asString(u"name"_s), QString());
    EXPECT_EQ(m_q->asInt(u"price"_s), 0);

    // With the parameter bound to NULL, ':n is null' holds for the single row, so the count is 1.
    // That shows a real NULL reaches the server, not an empty value.
    m_q->beginFresh(u"select count(*) from t where :n is null"_s);
    m_q->param(u"n"_s).setNull();
    m_q->exec();
    EXPECT_EQ(m_q->field(0).toInt(), 1);
}

TEST_F(FbQueryTest, RepeatedNamesAndColonsInLiteralsAndComments)
{
    // The quoted 'a:b -- :x' and the block comment hide :x and :y from the parser. :id appears
    // twice but collapses into a single bindable parameter that feeds both places, hence a count
    // of 1.
    m_q->runFresh(u"insert into t (id, name, code) values (:id, 'a:b -- :x', :id) /* :y */"_s,
                  [](FbQuery& q) {
                      EXPECT_EQ(q.paramCount(), 1);
                      EXPECT_EQ(q.paramNames(), QStringList{u"ID"_s});
                      EXPECT_FALSE(q.hasParam(u"x"_s));
                      // A leading colon in the name passed to param is accepted.
                      q.param(u":id"_s).setInt(42);
                  });
    // :v appears three times and is bound once through index 0. The string '42' serves the integer
    // comparisons and the CHAR column alike.
    m_q->beginFresh(u"select name, code from t where id = :v and (code = :v or :v = 0)"_s);
    m_q->paramByIndex(0).setString(u"42"_s);
    m_q->exec();
    ASSERT_FALSE(m_q->eof());
    EXPECT_EQ(m_q->asString(u"name"_s), u"a:b -- :x"_s);
    EXPECT_EQ(m_q->asString(u"code"_s), u"42"_s);
    // An unknown name, or an index at or beyond paramCount, throws FbError.
    EXPECT_THROW(m_q->param(u"nope"_s), FbError);
    EXPECT_THROW(m_q->paramByIndex(1), FbError);
}

TEST_F(FbQueryTest, TextWindows1250CannotHoldIsRefusedAndNothingIsWritten)
{
    try {
        m_q->runFresh(u"insert into t (id, name) values (:id, :name)"_s, [](FbQuery& q) {
            q.param(u"id"_s).setInt(3);
            // The emoji has no Windows-1250 form, so binding it must fail before anything is sent.
            q.param(u"name"_s).setString(u"kubek \U0001F600"_s);
        });
        FAIL() << "an emoji was accepted";
    } catch (const FbError& error) {
        // The error is flagged as unencodable and names the parameter that could not be encoded.
        EXPECT_TRUE(error.isUnencodable());
        EXPECT_TRUE(error.message().contains(u"name"_s)) << error.message().toStdString();
    }
    // A refused bind inside runFresh ends the transaction, and count proves no row reached t.
    EXPECT_FALSE(m_tr->isActive());
    EXPECT_EQ(count(), 0);

    m_q->beginFresh(u"insert into t (id, name) values (3, :name)"_s);
    // setValue with a QString goes through the same encoding check as setString. The transaction
    // started by beginFresh is then rolled back by hand.
    EXPECT_THROW(m_q->param(u"name"_s).setValue(u"日本"_s), FbError);
    m_tr->rollback();
    EXPECT_EQ(count(), 0);
}

TEST_F(FbQueryTest, BadStatementCarriesServerMessageAndCodes)
{
    try {
        m_q->runFresh(u"select * from no_such_table"_s);
        FAIL();
    } catch (const FbError& error) {
        // sqlCode carries the legacy SQL code, while hasCode looks for a specific status code
        // among those the error holds.
        EXPECT_EQ(error.sqlCode(), -204);
        EXPECT_TRUE(error.hasCode(isc_dsql_relation_err)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"NO_SUCH_TABLE"_s));
        EXPECT_FALSE(error.isConnectionLost());
    }
    EXPECT_FALSE(m_tr->isActive()); // the fresh start rolled back

    // runFresh commits, so the identical second insert breaks the primary key. count stays 1
    // because only the first insert was kept.
    m_q->runFresh(u"insert into t (id) values (1)"_s);
    try {
        m_q->runFresh(u"insert into t (id) values (1)"_s);
        FAIL();
    } catch (const FbError& error) {
        EXPECT_TRUE(error.hasCode(isc_unique_key_violation)) << error.message().toStdString();
        EXPECT_EQ(error.sqlCode(), -803);
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(FbQueryTest, FreshStartDropsUncommittedWork)
{
    // exec leaves the insert uncommitted inside the transaction that beginFresh started.
    m_q->beginFresh(u"insert into t (id) values (5)"_s);
    m_q->exec();
    EXPECT_EQ(m_q->rowsAffected(), 1);
    m_q->beginFresh(u"select count(*) from t"_s); // rolls the insert back
    m_q->exec();
    EXPECT_EQ(m_q->field(0).toInt(), 0);
}

TEST_F(FbQueryTest, IteratesRowsAndCountsAffectedRows)
{
    for (int i = 1; i <= 5; ++i)
        m_q->runFresh(u"insert into t (id, name) values (:id, :n)"_s, [i](FbQuery& q) {
            q.param(u"id"_s).setInt(i);
            q.param(u"n"_s).setString(u"row "_s + QString::number(i));
        });
    m_q->beginFresh(u"select id from t order by id desc"_s);
    m_q->exec();
    QList<int> ids;
    // exec positions on the first row; the loop reads a row, then moves on with next until eof.
    while (!m_q->eof()) {
        ids << m_q->asInt(u"ID"_s);
        m_q->next();
    }
    EXPECT_EQ(ids, (QList<int>{5, 4, 3, 2, 1}));
    // plan returns the server's access plan for the select, which names the table.
    EXPECT_TRUE(m_q->plan().contains(u"T"_s));

    // ids 3, 4 and 5 exceed 2, so three rows change; the following delete matches nothing and
    // reports 0.
    m_q->runFresh(u"update t set name = 'x' where id > :id"_s,
                  [](FbQuery& q) { q.param(u"id"_s).setInt(2); });
    EXPECT_EQ(m_q->rowsAffected(), 3);
    m_q->runFresh(u"delete from t where id = 99"_s);
    EXPECT_EQ(m_q->rowsAffected(), 0);
}

TEST_F(FbQueryTest, ReturningAndProceduresGiveTheirRow)
{
    // With RETURNING, the insert yields one row that reads like a select result, and next then
    // reports no more rows.
    m_q->beginFresh(u"insert into t (id, name) values (7, 'x') returning id, name"_s);
    m_q->exec();
    ASSERT_FALSE(m_q->eof());
    EXPECT_EQ(m_q->asInt(u"id"_s), 7);
    EXPECT_FALSE(m_q->next());
    m_tr->commit();

    m_db.exec(u"create procedure twice (v integer) returns (r integer) as begin r = :v * 2; end"_s);
    // execute procedure gives its output row straight after exec, read by the output name: 21 * 2
    // = 42.
    m_q->beginFresh(u"execute procedure twice(:v)"_s);
    m_q->param(u"v"_s).setInt(21);
    m_q->exec();
    EXPECT_EQ(m_q->asInt(u"r"_s), 42);
}

TEST_F(FbQueryTest, UpperCaseComparisonFindsPolishLetters)
{
    m_q->runFresh(u"insert into t (id, name) values (1, :n)"_s,
                  [](FbQuery& q) { q.param(u"n"_s).setString(u"kubek żółty"_s); });
    // upper is applied by the server, including on Polish letters, so the bound pattern must be
    // upper-case to match.
    m_q->beginFresh(u"select upper(name) from t where upper(name) like :p"_s);
    m_q->param(u"p"_s).setString(u"%ŻÓŁTY%"_s);
    m_q->exec();
    ASSERT_FALSE(m_q->eof());
    EXPECT_EQ(m_q->field(0).toString(), u"KUBEK ŻÓŁTY"_s);
}

TEST_F(FbQueryTest, RequiresAnActiveTransaction)
{
    // setSql starts no transaction, unlike beginFresh, so exec finds none active and throws.
    m_q->setSql(u"select 1 from rdb$database"_s);
    EXPECT_THROW(m_q->exec(), FbError);
}

TEST(FbQueryDialect1, DateIsATimestampAndNumbersWork)
{
    // The argument 1 opens a dialect 1 database, where DATE holds a time of day and there is no
    // BIGINT.
    EmbeddedDb db(1);
    TV_REQUIRE_DB(db);
    db.exec(u"create table f (id numeric(15,0), added date, size numeric(15,2), name varchar(20))"_s);
    FbTransaction tr(db.connection());
    FbQuery q(db.connection(), tr);
    const QDateTime when(QDate(2023, 11, 5), QTime(14, 30, 0));
    q.runFresh(u"insert into f values (:id, :added, :size, :name)"_s, [&](FbQuery& query) {
        query.param(u"id"_s).setInt64(5'000'000'000LL); // no BIGINT here: sent as a double
        query.param(u"added"_s).setDateTime(when);
        query.param(u"size"_s).setDouble(12.5);
        query.param(u"name"_s).setString(u"plik ąę"_s);
    });
    FbTransaction tr2(db.connection());
    FbQuery check(db.connection(), tr2);
    check.beginFresh(u"select id, added, size, name from f"_s);
    check.exec();
    // NUMERIC(15,0) comes back as a floating value here, so id is read with asDouble.
    EXPECT_DOUBLE_EQ(check.asDouble(u"id"_s), 5'000'000'000.0);
    // A dialect 1 DATE is reported as DateTime, and the full 14:30 survives the round trip.
    EXPECT_EQ(check.fieldInfo(1).type, FbFieldType::DateTime);
    EXPECT_EQ(check.asDateTime(u"added"_s), when);
    EXPECT_DOUBLE_EQ(check.asDouble(u"size"_s), 12.5);
    EXPECT_EQ(check.asString(u"name"_s), u"plik ąę"_s);

    check.beginFresh(u"select count(*) from f where added = :d"_s);
    check.param(u"d"_s).setDate(QDate(2023, 11, 5)); // a date alone means midnight
    check.exec();
    // The stored value carries 14:30, so comparing with midnight matches nothing and the count is
    // 0.
    EXPECT_EQ(check.field(0).toInt(), 0);
}

TEST(FbQueryDdl, ProcedureBodiesKeepTheirVariables)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table g (id integer)"_s);
    // :a and :b in the body are procedure variables, not query parameters. The call below only
    // works if the body reaches the server untouched.
    db.exec(u"create or alter procedure p (a integer) returns (b integer) as begin "
            u"select count(*) from g where id = :a into :b; suspend; end"_s);
    FbTransaction tr(db.connection());
    FbQuery q(db.connection(), tr);
    // Selecting from the procedure returns the row emitted by suspend; g is empty, so b is 0.
    q.beginFresh(u"select b from p(:a)"_s);
    q.param(u"a"_s).setInt(1);
    q.exec();
    EXPECT_EQ(q.asInt(u"b"_s), 0);
}

} // namespace
