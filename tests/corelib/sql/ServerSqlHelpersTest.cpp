/*
 * Checks the SQL helper object against a fresh main database created on a shared test server for
 * each test and dropped afterwards. The fixture attaches twice to the same file: the helpers run
 * through the first attachment's transaction and query, while the second one inserts setup rows
 * and reads back only committed data. The tests cover counting, reading, generators, keyed writes
 * and deletes, refusal of text the database encoding cannot hold, upper-case matching of Polish
 * letters on the server and in a browse dataset, and the error path when a database is opened with
 * a wrong password.
 */
#include "RecordingDbToolsHost.h"
#include "SchemaTestUtil.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "schema/SchemaInstaller.h"
#include "sql/MysysSql.h"
#include "sql/TZR_DBTools.h"

#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::db::FbConnection;
using tv::db::FbQuery;
using tv::db::FbTransaction;
using tv::test::execCommitted;
using tv::test::selectValue;

namespace {

// The SQL helpers on a main database at the shared test server (address,
// folder and login from the environment the test script sets).
class ServerSqlHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server, folder and user must be set, or the test is skipped; an empty password is
        // passed on as it is.
        const QString server = qEnvironmentVariable("TERVANA_FB_SERVER");
        QString folder = qEnvironmentVariable("TERVANA_FB_DIR");
        m_user = qEnvironmentVariable("TERVANA_FB_USER");
        m_password = qEnvironmentVariable("TERVANA_FB_PASSWORD");
        if (server.isEmpty() || folder.isEmpty() || m_user.isEmpty())
            GTEST_SKIP() << "no test server (TERVANA_FB_SERVER, TERVANA_FB_DIR, TERVANA_FB_USER unset)";
        // Ensures the folder ends in a slash before the file name is appended, so "srv" and "/db"
        // give "srv:/db/sql-….fdb".
        if (!folder.endsWith(u'/'))
            folder += u'/';
        m_prefix = server + u':' + folder;
        // A new UUID per test keeps concurrent or leftover runs from sharing a database file.
        m_file = u"sql-"_s + QUuid::createUuid().toString(QUuid::Id128) + u".fdb"_s;
        tv::schema::SchemaInstaller::createDatabase(tv::schema::DatabaseKind::Main, m_prefix + m_file, m_user,
                                                    m_password);
        m_main.attach(m_prefix + m_file, m_user, m_password);
        // A second attachment to the same file sees only what the first one commits, so tests can
        // tell committed work from pending work.
        m_other.attach(m_prefix + m_file, m_user, m_password);
        m_transaction = std::make_unique<FbTransaction>(m_main);
        m_query = std::make_unique<FbQuery>(m_main, *m_transaction);
    }

    void TearDown() override
    {
        // The query and transaction are released before either attachment goes, since both were
        // built on m_main.
        m_query.reset();
        m_transaction.reset();
        // m_other is detached first so that m_main is the attachment left when the database is
        // dropped; m_main is only dropped if it is still connected.
        m_other.detach();
        if (m_main.isConnected())
            m_main.dropDatabase();
    }

    // Inserts and commits through the second attachment and returns the highest id, which is the
    // new row's as long as ids only grow.
    int addProduct(const QString& name)
    {
        execCommitted(m_other, u"insert into p_prod (nazwa) values (:n)"_s,
                      [&](FbQuery& q) { q.param(u"n"_s).setString(name); });
        return selectValue(m_other, u"select max(id) from p_prod"_s).toInt();
    }

    // Through the second attachment: only committed work counts.
    QVariant committed(const QString& sql) { return selectValue(m_other, sql); }

    // The prefix is "server:folder/" and the file is the unique database name; both are used again
    // when a test opens the database through other tools.
    QString m_prefix, m_file, m_user, m_password;
    FbConnection m_main;
    FbConnection m_other;
    std::unique_ptr<FbTransaction> m_transaction;
    std::unique_ptr<FbQuery> m_query;
    tv::sql::MysysSql m_sql;
};

TEST_F(ServerSqlHelpers, ReadingHelpersAnswerOverTheNetwork)
{
    // A freshly created database has no products, so both Count and MaxId report 0.
    EXPECT_EQ(m_sql.Count(*m_query, u"p_prod"_s), 0);
    EXPECT_EQ(m_sql.MaxId(*m_query, u"p_prod"_s), 0);
    const int first = addProduct(u"Żółw błotny"_s);
    const int second = addProduct(u"drugi"_s);
    EXPECT_EQ(m_sql.Count(*m_query, u"p_prod"_s), 2);
    EXPECT_EQ(m_sql.MaxId(*m_query, u"p_prod"_s), second);
    EXPECT_EQ(m_sql.ReadStringById(*m_query, first, u"id"_s, u"nazwa"_s, u"p_prod"_s), u"Żółw błotny"_s);
    // An id with no row gives an empty string rather than an error.
    EXPECT_EQ(m_sql.ReadStringById(*m_query, 424242, u"id"_s, u"nazwa"_s, u"p_prod"_s), QString());
    // The installed schema has to give 5 for key 555, and a key with no row gives -1.
    EXPECT_EQ(m_sql.ReadIntById(*m_query, 555, u"nrv"_s, u"Kver"_s), 5);
    EXPECT_EQ(m_sql.ReadIntById(*m_query, 554, u"nrv"_s, u"Kver"_s), -1);

    // Step 0 reads the generator's current value without advancing it, and a step of n advances it
    // by n: 0+1=1, then still 1, then 1+5=6, then still 6.
    const struct
    {
        qint64 step;
        qint64 expected;
    } steps[] = {{1, 1}, {0, 1}, {5, 6}, {0, 6}};
    for (const auto& s : steps)
        EXPECT_EQ(m_sql.GenId(*m_query, u"GEN_P_OBJEKT_ID"_s, s.step), s.expected) << s.step;

    // A failed statement returns -1, leaves an error message behind, and leaves the shared
    // transaction inactive.
    EXPECT_EQ(m_sql.Count(*m_query, u"no_such_table"_s), -1);
    EXPECT_FALSE(m_sql.lastError().isEmpty());
    EXPECT_FALSE(m_transaction->isActive());
}

TEST_F(ServerSqlHelpers, WritingHelpersCommitOverTheNetwork)
{
    // The key 7 row is created here and reused by the later update and encoding checks.
    ASSERT_TRUE(m_sql.InsertTextNumber(*m_query, 7, u"idusera"_s, u"dkey"_s, u"uprawnienia"_s, u"..,x00"_s));
    EXPECT_TRUE(m_sql.ExistsKey(*m_query, 7, u"idusera"_s, u"uprawnienia"_s));
    EXPECT_FALSE(m_sql.ExistsKey(*m_query, 8, u"idusera"_s, u"uprawnienia"_s));
    ASSERT_TRUE(m_sql.UpdateByKey(*m_query, 7, u"idusera"_s, u"pass2"_s, u"uprawnienia"_s, u"ŻÓŁĆ"_s));
    // Reading back through the other attachment proves that UpdateByKey committed, and that the
    // Polish capitals survived the round trip.
    EXPECT_EQ(committed(u"select pass2 from uprawnienia where idusera = 7"_s).toString(), u"ŻÓŁĆ"_s);

    const int product = addProduct(u"stara"_s);
    ASSERT_TRUE(m_sql.UpdateById(*m_query, product, u"nazwa"_s, u"p_prod"_s, u"nowa źrebięca"_s));
    EXPECT_EQ(committed(u"select nazwa from p_prod"_s).toString(), u"nowa źrebięca"_s);
    execCommitted(m_other, u"insert into p_objekt (id_p, nazwa, k1) values (:p, 'o', 2)"_s,
                  [&](FbQuery& q) { q.param(u"p"_s).setInt(product); });
    // ExistsPair matches on both the id_p value and the k1 value, so the same product with k1 = 3
    // is not found.
    EXPECT_TRUE(m_sql.ExistsPair(*m_query, product, u"k1"_s, u"id_p"_s, u"p_objekt"_s, 2));
    EXPECT_FALSE(m_sql.ExistsPair(*m_query, product, u"k1"_s, u"id_p"_s, u"p_objekt"_s, 3));

    EXPECT_TRUE(m_sql.DeleteById(*m_query, 999999, u"p_prod"_s)); // a missing id is no failure
    EXPECT_EQ(committed(u"select count(*) from p_prod"_s).toInt(), 1);
    EXPECT_TRUE(m_sql.DeleteById(*m_query, product, u"p_prod"_s));
    EXPECT_EQ(committed(u"select count(*) from p_prod"_s).toInt(), 0);

    // Text Windows-1250 cannot hold never reaches the server.
    EXPECT_FALSE(m_sql.UpdateByKey(*m_query, 7, u"idusera"_s, u"pass2"_s, u"uprawnienia"_s, u"kot 🐱"_s));
    // The refused update leaves the earlier committed value in place.
    EXPECT_EQ(committed(u"select pass2 from uprawnienia where idusera = 7"_s).toString(), u"ŻÓŁĆ"_s);
}

// Upper-case comparison of Polish letters on the server (the list filters'
// UPPER index) and in the browse dataset's own filter.
TEST_F(ServerSqlHelpers, PolishUpperCaseFindsLowerCaseOnTheServerAndInTheDataset)
{
    // The plain-ASCII "zolty" row is a near match that must not be picked up, so only the accented
    // row counts.
    const int yellow = addProduct(u"żółty"_s);
    addProduct(u"zolty"_s);
    EXPECT_EQ(selectValue(m_other, u"select id from p_prod where upper(nazwa) = :n"_s,
                          [](FbQuery& q) { q.param(u"n"_s).setString(u"ŻÓŁTY"_s); })
                  .toInt(),
              yellow);

    FbTransaction tr(m_main);
    tv::db::BrowseDataset dataset(m_main, tr);
    // Formats are set before the SQL is set and the dataset is opened.
    m_sql.SetDataSetFormats(dataset);
    dataset.setSql(u"select * from p_prod order by upper(nazwa)"_s);
    dataset.open();
    ASSERT_EQ(dataset.rowCount(), 2);
    QString error;
    // The filter is evaluated by the dataset itself on the rows it already fetched, not by the
    // server.
    ASSERT_TRUE(dataset.setFilter(u"upper(nazwa) = 'ŻÓŁTY'"_s, &error)) << error.toStdString();
    dataset.setFiltered(true);
    ASSERT_EQ(dataset.rowCount(), 1);
    EXPECT_EQ(dataset.asInt(u"ID"_s), yellow);
    // With the filter turned off both rows are visible again, and LocateId moves the current row
    // to the matching id.
    dataset.setFiltered(false);
    EXPECT_TRUE(m_sql.LocateId(dataset, yellow));
    EXPECT_EQ(dataset.asString(u"NAZWA"_s), u"żółty"_s);
}

TEST_F(ServerSqlHelpers, OpenDatabaseWithAWrongPasswordShowsTheErrorAndTerminates)
{
    tv::test::RecordingDbToolsHost recorded;
    tv::sql::TZR_DBTools tools;
    tools.setHost(&recorded);
    // The password has a character appended so that login fails against a real server.
    tools.setServerSettings({m_prefix, u"serwer.ini"_s, m_user, m_password + u"x"_s});

    FbConnection connection;
    EXPECT_FALSE(tools.OpenDatabase(connection, m_file, {}));
    EXPECT_FALSE(connection.isConnected());
    // The host must be called in exactly this order, and no connection may be left open.
    EXPECT_EQ(recorded.calls, (QStringList{u"centre"_s, u"ddberror"_s, u"terminate"_s}));
    EXPECT_EQ(recorded.shown.databaseName, m_prefix + m_file);
    EXPECT_FALSE(recorded.shown.errorText.isEmpty());

    recorded.calls.clear();
    // The same tools object with the right password opens without any host calls, and the version
    // check gives back the requested 5.
    tools.setServerSettings({m_prefix, u"serwer.ini"_s, m_user, m_password});
    ASSERT_TRUE(tools.OpenDatabase(connection, m_file, {}));
    FbTransaction tr(connection);
    FbQuery query(connection, tr);
    EXPECT_EQ(tools.CheckDatabaseVersion(query, 5), 5);
    EXPECT_TRUE(recorded.calls.isEmpty()) << recorded.calls.join(u',').toStdString();
}

} // namespace
