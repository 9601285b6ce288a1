/*
 * Tests BrowseDataset's incremental read, where setFirstFetch rows are read by open and the rest
 * arrive later through the event loop. A DatasetModel over the dataset should show that arrival as
 * appended rows. Operations that need rows not yet read finish or extend the read before they
 * answer. Reopen, close, refresh and the end of the transaction all interact with a read that is
 * still running. A last test checks that values held in the dataset's cache match, type for type,
 * what an FbQuery decodes from the same select.
 */
#include "EmbeddedDb.h"
#include "db/BrowseDataset.h"
#include "db/DatasetModel.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

// 300 rows split into three groups of 100 by id mod 3.
constexpr int RowCount = 300;
constexpr int FirstRows = 20;

// 300 rows, ids 1..300, three groups; the dataset reads 20 rows at open.
class BrowseDatasetFetchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        m_db.exec(u"create table t (id integer not null primary key, nazwa varchar(30), grp integer)"_s);
        // Inserts ids 1 to 300. Each name holds the id zero-padded to three digits, so id 20 gives
        // "Wiersz 020 żółty", and grp is id mod 3.
        m_db.exec(u"execute block as declare i integer = 1; begin "
                  u"while (i <= 300) do begin "
                  u"insert into t values (:i, 'Wiersz ' || lpad(:i, 3, '0') || ' żółty', mod(:i, 3)); "
                  u"i = i + 1; end end"_s);
        m_tr = std::make_unique<FbTransaction>(m_db.connection());
        m_ds = std::make_unique<BrowseDataset>(m_db.connection(), *m_tr);
        // Set before open, so open reads only 20 rows.
        m_ds->setFirstFetch(FirstRows);
        m_ds->setSql(u"select id, nazwa, grp from t where grp >= :g order by id"_s);
        // With g = 0, every row matches the where clause.
        m_ds->param(u"g"_s).setInt(0);
    }

    // Spins the event loop for up to 20 s until the read ends. Being an ASSERT inside a helper, a
    // timeout returns only from this helper.
    void waitForEveryRow()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_ds->isFetching(); }, 20000));
    }

    // The field is asked for by its upper-case name, as the query reports it.
    int currentId() const { return m_ds->value(u"ID"_s).toInt(); }

    EmbeddedDb m_db;
    std::unique_ptr<FbTransaction> m_tr;
    std::unique_ptr<BrowseDataset> m_ds;
};

TEST_F(BrowseDatasetFetchTest, FirstRowsAtOnceTheRestArriveInTheEventLoop)
{
    DatasetModel model(*m_ds);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    m_ds->open();

    EXPECT_EQ(m_ds->fetchedRowCount(), FirstRows);
    EXPECT_TRUE(m_ds->isFetching());
    EXPECT_EQ(model.rowCount(), FirstRows);
    EXPECT_TRUE(model.canFetchMore({}));
    EXPECT_EQ(m_ds->recNo(), 0);
    EXPECT_EQ(currentId(), 1);
    // Column 1 of row 19 is the name of id 20, the last row read by open.
    EXPECT_EQ(model.data(model.index(FirstRows - 1, 1)).toString(), u"Wiersz 020 żółty"_s);
    // The count is kept to show that later rows cause no further reset.
    const int resetsAtOpen = resets.count();

    waitForEveryRow();
    EXPECT_EQ(m_ds->fetchedRowCount(), RowCount);
    EXPECT_EQ(model.rowCount(), RowCount);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(resets.count(), resetsAtOpen); // rows were added, never replaced
    int added = 0;
    int expectedFirst = FirstRows;
    // Each rowsInserted call carries the parent, the first row and the last row. Each batch must
    // start right after the previous one, the first at row 20, and the sizes must add up to 280.
    for (const QList<QVariant>& call : std::as_const(inserted)) {
        EXPECT_EQ(call.at(1).toInt(), expectedFirst); // appended in order, without gaps
        added += call.at(2).toInt() - call.at(1).toInt() + 1;
        expectedFirst = call.at(2).toInt() + 1;
    }
    EXPECT_EQ(added, RowCount - FirstRows);
    EXPECT_EQ(model.data(model.index(RowCount - 1, 1)).toString(), u"Wiersz 300 żółty"_s);
    // Finishing the read does not end the transaction.
    EXPECT_TRUE(m_tr->isActive());
}

TEST_F(BrowseDatasetFetchTest, GridAskingForMoreGetsTheNextRowsAtOnce)
{
    DatasetModel model(*m_ds);
    m_ds->open();
    // fetchMore reads synchronously, without the event loop.
    model.fetchMore({});
    EXPECT_GT(model.rowCount(), FirstRows);
    EXPECT_EQ(model.rowCount(), m_ds->fetchedRowCount());
}

// What needs every row reads the rest before answering; a locate stops as
// soon as it finds its row.
TEST_F(BrowseDatasetFetchTest, OperationsThatNeedMoreRowsReadThemFirst)
{
    struct Case
    {
        const char* name;
        std::function<void(BrowseDataset&)> operation;
        int expectedRows;  // visible rows afterwards
        int expectedId;    // of the current row
        // -1 skips the check; 0 means the read has ended and 1 that it is still running.
        int stillFetching; // -1: either way
    };
    const Case cases[] = {
        {"record count", [](BrowseDataset& ds) { EXPECT_EQ(ds.rowCount(), RowCount); }, RowCount, 1, 0},
        {"total count", [](BrowseDataset& ds) { EXPECT_EQ(ds.totalRowCount(), RowCount); }, RowCount, 1, 0},
        {"last", [](BrowseDataset& ds) { ds.last(); }, RowCount, 300, 0},
        {"locate far", [](BrowseDataset& ds) { EXPECT_TRUE(ds.locate(u"ID"_s, 250)); }, -1, 250, -1},
        {"locate missing", [](BrowseDataset& ds) { EXPECT_FALSE(ds.locate(u"ID"_s, 999)); }, RowCount, 1, 0},
        {"locate near", [](BrowseDataset& ds) { EXPECT_TRUE(ds.locate(u"ID"_s, 7)); }, FirstRows, 7, 1},
        {"locate by prefix",
         [](BrowseDataset& ds) {
             // "Wiersz 029" does not begin with "wiersz 29", so the first case-insensitive prefix
             // match is "Wiersz 290", id 290.
             EXPECT_TRUE(ds.locate(u"NAZWA"_s, u"wiersz 29"_s,
                                   LocateOption::PartialKey | LocateOption::CaseInsensitive));
         },
         -1, 290, -1},
        {"locate next after the first rows",
         [](BrowseDataset& ds) {
             // Row 19 holds id 20, and the next row with GRP 0 (id mod 3 = 0) is id 21, beyond the
             // rows read by open.
             ds.moveTo(FirstRows - 1);
             EXPECT_TRUE(ds.locateNext(u"GRP"_s, 0));
         },
         -1, 21, -1},
        {"move past the rows held", [](BrowseDataset& ds) { EXPECT_TRUE(ds.moveTo(199)); }, -1, 200, -1},
        {"filter",
         [](BrowseDataset& ds) {
             ASSERT_TRUE(ds.setFilter(u"grp = 2"_s));
             // With grp = 2 the filter matches 100 rows, and the first of them is id 2.
             ds.setFiltered(true);
         },
         100, 2, 0},
        {"sort",
         [](BrowseDataset& ds) {
             // Sorting with true on ID is descending, which is what makes id 300 the first row
             // afterwards.
             ds.sort({{u"ID"_s, true}});
         },
         RowCount, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with the filter off, the sort cleared and the dataset reopened, so the
        // read restarts at 20 rows.
        m_ds->setFiltered(false);
        m_ds->sort({});
        m_ds->open();
        ASSERT_TRUE(m_ds->isFetching());
        c.operation(*m_ds);
        EXPECT_EQ(currentId(), c.expectedId);
        if (c.stillFetching >= 0) {
            EXPECT_EQ(m_ds->isFetching(), c.stillFetching == 1);
        }
        if (c.expectedRows >= 0) {
            EXPECT_EQ(m_ds->fetchedRowCount(), c.expectedRows);
        }
        // rowCount always answers for the whole list, so it also reads on: 100 with the filter on,
        // 300 otherwise.
        EXPECT_EQ(m_ds->rowCount(), m_ds->isFiltered() ? 100 : RowCount);
    }
    // The sorted view was built from every row: its first row is the last id.
    m_ds->first();
    EXPECT_EQ(currentId(), 300);
}

TEST_F(BrowseDatasetFetchTest, FilterOnAtReopenShowsOnlyMatchingRowsOfTheWholeList)
{
    m_ds->open();
    ASSERT_TRUE(m_ds->setFilter(u"nazwa like '%9 żółty'"_s));
    m_ds->setFiltered(true);
    m_ds->open();
    // With the filter already on, open reads the whole list at once instead of in the background.
    EXPECT_FALSE(m_ds->isFetching());
    // The names ending in "9 żółty" are ids 9, 19 and so on up to 299, which makes 30 rows.
    EXPECT_EQ(m_ds->fetchedRowCount(), 30);
    m_ds->last();
    EXPECT_EQ(currentId(), 299);
}

TEST_F(BrowseDatasetFetchTest, WalkingWithNextReadsOnToTheEnd)
{
    m_ds->open();
    int walked = 0;
    int lastId = 0;
    // next reads on past the 20 rows held after open.
    for (m_ds->first(); !m_ds->eof(); m_ds->next()) {
        EXPECT_EQ(currentId(), lastId + 1);
        lastId = currentId();
        ++walked;
    }
    EXPECT_EQ(walked, RowCount);
    // After eof the position stays on the last row.
    EXPECT_EQ(m_ds->recNo(), RowCount - 1);
}

TEST_F(BrowseDatasetFetchTest, CurrentRowStaysWhileRowsArrive)
{
    DatasetModel model(*m_ds);
    m_ds->open();
    // Row 10 is within the first rows and holds id 11.
    ASSERT_TRUE(m_ds->moveTo(10));
    QSignalSpy moves(m_ds.get(), &BrowseDataset::currentChanged);
    QSignalSpy modelMoves(&model, &DatasetModel::currentRowChanged);
    waitForEveryRow();
    EXPECT_EQ(m_ds->recNo(), 10);
    EXPECT_EQ(currentId(), 11);
    EXPECT_EQ(model.currentRow(), 10);
    // Rows arriving behind the current row send no current-row change from either the dataset or
    // the model.
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(modelMoves.count(), 0);
    EXPECT_FALSE(m_ds->eof());
}

TEST_F(BrowseDatasetFetchTest, ReopenWhileFetchingDropsTheOldRead)
{
    DatasetModel model(*m_ds);
    m_ds->open();
    ASSERT_TRUE(m_ds->isFetching());
    // Reopening with g = 2 while the first read is still running.
    m_ds->param(u"g"_s).setInt(2);
    m_ds->open();
    waitForEveryRow();
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(m_ds->rowCount(), 100);
    std::set<int> ids;
    for (int row = 0; row < m_ds->rowCount(); ++row) {
        EXPECT_EQ(m_ds->value(row, u"GRP"_s).toInt(), 2);
        ids.insert(m_ds->value(row, u"ID"_s).toInt());
    }
    // Every row has GRP 2 and the 100 ids are distinct, so no row of the abandoned read was mixed
    // in.
    EXPECT_EQ(ids.size(), 100u);

    // A close in the middle of the read stops it for good.
    m_ds->open();
    m_ds->close();
    // The wait gives any pending read step time to run. None of them may add rows after close.
    QTest::qWait(50);
    EXPECT_EQ(m_ds->fetchedRowCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(BrowseDatasetFetchTest, RefreshWhileFetchingFindsTheCurrentIdAgain)
{
    struct Case
    {
        int row;
    };
    // Rows 150 and 299 lie beyond the first 20, so moveTo must read on to reach them.
    for (const Case c : {Case{5}, Case{150}, Case{299}}) {
        SCOPED_TRACE(c.row);
        m_ds->open();
        ASSERT_TRUE(m_ds->moveTo(c.row));
        const int id = currentId();
        m_ds->refresh();
        // Right after refresh, and again after its read ends, the position and id are the same as
        // before.
        EXPECT_EQ(m_ds->recNo(), c.row);
        EXPECT_EQ(currentId(), id);
        waitForEveryRow();
        EXPECT_EQ(m_ds->recNo(), c.row);
        EXPECT_EQ(m_ds->rowCount(), RowCount);
    }
}

TEST_F(BrowseDatasetFetchTest, EndingTheTransactionReadsTheRestFirst)
{
    m_ds->open();
    ASSERT_TRUE(m_ds->isFetching());
    // Committing while the read runs first reads the remaining rows, so all 300 stay usable
    // afterwards.
    m_tr->commit();
    EXPECT_FALSE(m_ds->isFetching());
    EXPECT_EQ(m_ds->fetchedRowCount(), RowCount);
    EXPECT_EQ(m_ds->value(RowCount - 1, u"NAZWA"_s).toString(), u"Wiersz 300 żółty"_s);

    m_ds->open();
    ASSERT_TRUE(m_ds->isFetching());
    // Rollback also reads the rest before it ends the transaction.
    m_tr->rollback();
    EXPECT_EQ(m_ds->rowCount(), RowCount);
}

// Every column type comes out of the cache as the query decodes it.
TEST(BrowseDatasetCache, ValuesOfEveryTypeReadAsTheQueryReadsThem)
{
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table v (id integer, s smallint, i integer, b bigint, n92 numeric(9,2), "
            u"n184 numeric(18,4), n42 numeric(4,2), f float, d double precision, dt date, tm time, "
            u"ts timestamp, c char(6), vc varchar(20), co char(4) character set octets, "
            u"vo varchar(4) character set octets, tx blob sub_type text, bl blob, bo boolean)"_s);
    db.exec(
        u"insert into v values (1, -12, 2000000000, 9000000000000, 1234567.89, -12345678901234.5678, "
        u"-12.34, 1.5, 2.718281828459045, '2024-02-29', '23:59:58.1234', '1999-12-31 12:34:56.789', "
        u"'ąb', 'Zażółć gęślą jaźń', x'00FF2000', x'0A0B', 'Długi opis ' || 'źdźbła', x'DEADBEEF', true)"_s);
    // Row 2 holds empty strings and row 3 holds NULLs in every column except id.
    db.exec(u"insert into v (id, c, vc) values (2, '', '')"_s);
    db.exec(u"insert into v (id) values (3)"_s);
    const QString sql = u"select * from v order by id"_s;

    FbTransaction tr(db.connection());
    BrowseDataset ds(db.connection(), tr);
    ds.setSql(sql);
    ds.open();
    // The reference values come from a separate transaction and query, so the cache is compared
    // against a fresh decode.
    FbTransaction otherTr(db.connection());
    FbQuery q(db.connection(), otherTr);
    q.beginFresh(sql);
    q.exec();
    int row = 0;
    for (; !q.eof(); q.next(), ++row) {
        for (int column = 0; column < q.fieldCount(); ++column) {
            SCOPED_TRACE(q.fieldInfo(column).name.toStdString() + " row " + std::to_string(row));
            const QVariant expected = q.field(column);
            const QVariant cached = ds.value(row, column);
            EXPECT_EQ(cached.isNull(), expected.isNull());
            EXPECT_EQ(cached.metaType(), expected.metaType());
            EXPECT_EQ(cached, expected);
            // rowValues for the same row must agree with the single-value access.
            EXPECT_EQ(ds.rowValues(row)[size_t(column)], expected);
        }
    }
    EXPECT_EQ(row, 3);
    EXPECT_EQ(ds.rowCount(), 3);
    // The six-character CHAR comes back without its trailing padding.
    EXPECT_EQ(ds.value(0, u"C"_s).toString(), u"ąb"_s);                             // CHAR's padding dropped
    // An octets CHAR keeps every byte, unlike the text CHAR above.
    EXPECT_EQ(ds.value(0, u"CO"_s).toByteArray(), QByteArray::fromHex("00FF2000")); // octets kept whole
    EXPECT_EQ(ds.value(1, u"VC"_s).toString(), QString());
    // An empty VARCHAR stays an empty, non-null string, while row 3's NULL stays null.
    EXPECT_FALSE(ds.value(1, u"VC"_s).isNull());
    EXPECT_TRUE(ds.value(2, u"VC"_s).isNull());
    EXPECT_GT(ds.cacheBytes(), 0);
    otherTr.commit();
}

} // namespace
