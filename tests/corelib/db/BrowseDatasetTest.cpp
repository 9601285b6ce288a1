/*
 * Tests BrowseDataset once open has cached a small five-row table. The tests cover navigation and
 * field access, locate with its options, searching forwards and backwards from the current row,
 * and in-memory sorting and filtering with their current-row signals. They also cover refresh,
 * display formats, restoring the signal state after a step throws, and a failed open. The fixture
 * inserts the rows through FbQuery and opens the dataset on its own transaction, which the tests
 * may commit.
 */
#include "db/BrowseDataset.h"

#include "EmbeddedDb.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

class BrowseDatasetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        m_db.exec(u"create table p (id integer, nazwa varchar(40), grupa1 integer, cena double precision, "
                  u"dodano timestamp, opis varchar(40))"_s);
        const QList<std::tuple<int, QString, int, double, QString>> rows = {
            {1, u"Kubek żółty"_s, 3, 12.5, u"2024-01-01 08:00:00"_s},
            {2, u"kubek biały"_s, 1, 9.99, u"2024-01-02 09:30:00"_s},
            {3, u"Łyżka"_s, 2, 4.0, u"2024-01-03 10:00:00"_s},
            {4, u"Talerz 100%"_s, 1, 25.0, u"2024-01-04 11:00:00"_s},
            {5, u"ŻÓŁTY dzbanek"_s, 3, 40.25, u"2024-01-05 12:00:00"_s},
        };
        FbTransaction tr(m_db.connection());
        FbQuery q(m_db.connection(), tr);
        for (const auto& [id, name, group, price, added] : rows) {
            // runFresh takes a callback that fills the parameters before each insert.
            q.runFresh(u"insert into p (id, nazwa, grupa1, cena, dodano) values (:id, :n, :g, :c, :d)"_s,
                       [&](FbQuery& query) {
                           query.param(u"id"_s).setInt(id);
                           query.param(u"n"_s).setString(name);
                           query.param(u"g"_s).setInt(group);
                           query.param(u"c"_s).setDouble(price);
                           query.param(u"d"_s).setString(added);
                       });
        }
        m_tr = std::make_unique<FbTransaction>(m_db.connection());
        m_ds = std::make_unique<BrowseDataset>(m_db.connection(), *m_tr);
        m_ds->setSql(u"select id, nazwa, grupa1, cena, dodano, opis from p where grupa1 >= :g order by id"_s);
        // With g = 0, all five rows match.
        m_ds->param(u"g"_s).setInt(0);
        m_ds->open();
    }

    QList<int> ids()
    {
        QList<int> result;
        for (int row = 0; row < m_ds->rowCount(); ++row)
            result << m_ds->value(row, u"ID"_s).toInt();
        return result;
    }

    EmbeddedDb m_db;
    std::unique_ptr<FbTransaction> m_tr;
    std::unique_ptr<BrowseDataset> m_ds;
};

TEST_F(BrowseDatasetTest, CachesEveryRowAndNavigates)
{
    EXPECT_TRUE(m_ds->isOpen());
    EXPECT_TRUE(m_tr->isActive()); // the list keeps its transaction until the window ends it
    EXPECT_EQ(m_ds->rowCount(), 5);
    EXPECT_EQ(m_ds->fieldCount(), 6);
    // Field lookup ignores case: "nazwa" finds the column NAZWA at index 1.
    EXPECT_EQ(m_ds->fieldIndex(u"nazwa"_s), 1);
    EXPECT_EQ(m_ds->recNo(), 0);
    EXPECT_TRUE(m_ds->bof());

    QList<int> walked;
    for (m_ds->first(); !m_ds->eof(); m_ds->next())
        walked << m_ds->asInt(u"id"_s);
    EXPECT_EQ(walked, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m_ds->recNo(), 4);

    m_ds->last();
    // eof is already true on the last row itself, not only past it.
    EXPECT_TRUE(m_ds->eof());
    m_ds->prior();
    EXPECT_EQ(m_ds->asInt(u"id"_s), 4);
    // An index outside 0 to 4 returns false and leaves the position unchanged.
    EXPECT_FALSE(m_ds->moveTo(5));
    EXPECT_EQ(m_ds->recNo(), 3);
    EXPECT_TRUE(m_ds->isNull(u"opis"_s));
    // Asking for an unknown field throws instead of returning an empty value.
    EXPECT_THROW(m_ds->value(u"nothing"_s), FbError);

    m_ds->close();
    EXPECT_EQ(m_ds->rowCount(), 0);
    // close empties the cache and puts the position at -1.
    EXPECT_EQ(m_ds->recNo(), -1);
}

struct LocateCase
{
    const char16_t* field;
    QVariant value;
    LocateOptions options;
    // When not found, the test expects the current row to stay on id 3.
    int expectedId; // 0: not found
};

class BrowseLocate : public BrowseDatasetTest, public ::testing::WithParamInterface<LocateCase>
{
};

TEST_P(BrowseLocate, FindsTheFirstMatchingRow)
{
    const LocateCase& c = GetParam();
    // Starting on row 2 (id 3) shows that locate searches from the first row: grupa1 = 1 finds id
    // 2, which is before it.
    m_ds->moveTo(2);
    const bool found = m_ds->locate(QString::fromUtf16(c.field), c.value, c.options);
    EXPECT_EQ(found, c.expectedId != 0);
    // A search that fails leaves the position on id 3.
    EXPECT_EQ(m_ds->asInt(u"id"_s), c.expectedId != 0 ? c.expectedId : 3); // not found: stays
}

using O = LocateOption;
INSTANTIATE_TEST_SUITE_P(
    Options, BrowseLocate,
    ::testing::Values(
        LocateCase{u"nazwa", u"kubek biały"_s, {}, 2}, LocateCase{u"nazwa", u"KUBEK BIAŁY"_s, {}, 0},
        LocateCase{u"nazwa", u"KUBEK BIAŁY"_s, O::CaseInsensitive, 2},
        LocateCase{u"nazwa", u"kubek"_s, {}, 0}, LocateCase{u"nazwa", u"kubek"_s, O::PartialKey, 2},
        LocateCase{u"nazwa", u"kubek"_s, O::PartialKey | O::CaseInsensitive, 1},
        LocateCase{u"nazwa", u"łyż"_s, O::PartialKey | O::CaseInsensitive, 3},
        LocateCase{u"nazwa", u"%żółty%"_s, O::Wildcard | O::CaseInsensitive, 1},
        LocateCase{u"nazwa", u"%ŻÓŁTY%"_s, O::Wildcard, 5}, LocateCase{u"nazwa", u"Talerz 100%"_s, {}, 4},
        LocateCase{u"nazwa", u"%dzban"_s, O::Wildcard | O::CaseInsensitive, 0},
        LocateCase{u"grupa1", 1, {}, 2}, LocateCase{u"grupa1", u"3"_s, {}, 1}, LocateCase{u"cena", 4, {}, 3},
        LocateCase{u"opis", QVariant(), {}, 1}, LocateCase{u"id", 9, {}, 0}));

TEST_F(BrowseDatasetTest, LocatesOnwardsAndBackwardsFromTheCurrentRow)
{
    m_ds->first();
    // locateNext searches the rows after the current one and stops on the first match.
    EXPECT_TRUE(m_ds->locateNext(u"grupa1"_s, 1));
    EXPECT_EQ(m_ds->asInt(u"id"_s), 2);
    EXPECT_TRUE(m_ds->locateNext(u"grupa1"_s, 1));
    EXPECT_EQ(m_ds->asInt(u"id"_s), 4);
    // With no further match, the position stays on id 4.
    EXPECT_FALSE(m_ds->locateNext(u"grupa1"_s, 1));
    EXPECT_EQ(m_ds->asInt(u"id"_s), 4);
    // locatePrior searches the rows before the current one, moving backwards.
    EXPECT_TRUE(m_ds->locatePrior(u"nazwa"_s, u"%kubek%"_s, O::Wildcard | O::CaseInsensitive));
    EXPECT_EQ(m_ds->asInt(u"id"_s), 2);
    EXPECT_TRUE(m_ds->locatePrior(u"nazwa"_s, u"%kubek%"_s, O::Wildcard | O::CaseInsensitive));
    EXPECT_EQ(m_ds->asInt(u"id"_s), 1);
    EXPECT_FALSE(m_ds->locatePrior(u"nazwa"_s, u"%kubek%"_s, O::Wildcard | O::CaseInsensitive));
}

TEST_F(BrowseDatasetTest, LocateIdSendsOneChangeOnly)
{
    QSignalSpy changes(m_ds.get(), &BrowseDataset::currentChanged);
    EXPECT_TRUE(m_ds->locateId(4));
    EXPECT_EQ(m_ds->recNo(), 3);
    ASSERT_EQ(changes.count(), 1);
    // The signal carries the new row index.
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
    EXPECT_FALSE(m_ds->locateId(77));
    EXPECT_EQ(m_ds->recNo(), 3);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(BrowseDatasetTest, SortsInMemoryByOneOrMoreFields)
{
    m_ds->locateId(3);
    // false sorts ascending.
    m_ds->sort({{u"nazwa"_s, false}});
    EXPECT_EQ(ids(), (QList<int>{2, 1, 3, 4, 5})); // biały < żółty, Ł before T, Ż last
    // The current row follows its record to its new position.
    EXPECT_EQ(m_ds->asInt(u"id"_s), 3);            // the current row stays the same record

    m_ds->sort({{u"grupa1"_s, true}, {u"cena"_s, false}});
    // true sorts descending. Grupa1 3 (ids 1 and 5) comes first, then 2 (id 3), then 1 (ids 2 and
    // 4); within a group, cena ascends: 12.5 before 40.25 and 9.99 before 25.
    EXPECT_EQ(ids(), (QList<int>{1, 5, 3, 2, 4}));

    // An empty sort brings back the query's order.
    m_ds->sort({});
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(BrowseDatasetTest, FiltersOnTheClientSide)
{
    ASSERT_TRUE(m_ds->setFilter(u"(upper(nazwa) LIKE '%ŻÓŁTY%') "_s));
    // setFilter only stores the filter; setFiltered switches it on.
    EXPECT_EQ(m_ds->rowCount(), 5); // not applied until switched on
    m_ds->setFiltered(true);
    EXPECT_EQ(ids(), (QList<int>{1, 5}));
    // totalRowCount ignores the filter.
    EXPECT_EQ(m_ds->totalRowCount(), 5);

    // grupa1 = 1 gives ids 2 and 4; cena not below 30 gives id 5, whose cena is 40.25.
    ASSERT_TRUE(m_ds->setFilter(u"(grupa1= 1) or not (cena< 30) "_s));
    EXPECT_EQ(ids(), (QList<int>{2, 4, 5}));

    QString error;
    // A filter naming an unknown field is refused with a message, and the previous filter stays in
    // force.
    EXPECT_FALSE(m_ds->setFilter(u"(kolor = 1)"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ids(), (QList<int>{2, 4, 5})); // a rejected filter changes nothing

    // Without the option, like is case-sensitive, so "Kubek żółty" does not match 'kubek%'.
    m_ds->setFilter(u"nazwa like 'kubek%'"_s);
    EXPECT_EQ(ids(), (QList<int>{2}));
    m_ds->setFilterCaseInsensitive(true);
    EXPECT_EQ(ids(), (QList<int>{1, 2}));

    m_ds->setFiltered(false);
    EXPECT_EQ(m_ds->rowCount(), 5);
}

// Filtering and sorting rebuild the view, which resets the views on it; they
// hear the current row again even when it stays the same row.
TEST_F(BrowseDatasetTest, RebuiltViewTellsTheCurrentRowAgain)
{
    // grupa1 = 3 keeps ids 1 and 5, so id 1 stays the current row through every step.
    ASSERT_TRUE(m_ds->setFilter(u"(grupa1= 3) "_s));
    QSignalSpy changes(m_ds.get(), &BrowseDataset::currentChanged);
    const std::function<void()> steps[] = {
        [this] { m_ds->setFiltered(true); },
        [this] { m_ds->setFiltered(false); },
        [this] {
            m_ds->sort({{u"grupa1"_s, true}});
        },
    };
    for (const auto& step : steps) {
        const int before = int(changes.count());
        step();
        // Each rebuild sends exactly one change, carrying the current row index.
        ASSERT_EQ(changes.count(), before + 1);
        EXPECT_EQ(changes.last().at(0).toInt(), m_ds->recNo());
        EXPECT_EQ(m_ds->asInt(u"id"_s), 1);
    }
}

TEST_F(BrowseDatasetTest, RefreshRereadsAndKeepsTheCurrentId)
{
    m_ds->locateId(3);
    // The commit ends the dataset's transaction. Refresh must still reread and show the changes
    // made afterwards.
    m_tr->commit();
    m_db.exec(u"insert into p (id, nazwa, grupa1) values (0, 'Aaa', 1)"_s);
    m_db.exec(u"update p set id = 10 where id = 1"_s);
    m_db.exec(u"delete from p where id = 2"_s);
    m_ds->refresh();
    EXPECT_EQ(m_ds->rowCount(), 5);
    EXPECT_EQ(m_ds->asInt(u"id"_s), 3);
    EXPECT_EQ(m_ds->recNo(), 1); // 0, 3, 4, 5, 10
}

TEST_F(BrowseDatasetTest, DisplayFormatsDatesAndNumbers)
{
    m_ds->locateId(1);
    const int row = m_ds->recNo();
    // Without formats, a timestamp and a double show their plain text.
    EXPECT_EQ(m_ds->displayText(row, u"dodano"_s), u"2024-01-01 08:00:00"_s);
    EXPECT_EQ(m_ds->displayText(row, u"cena"_s), u"12.5"_s);
    DisplayFormats formats;
    formats.dateTime = u"yyyy-MM-dd  HH:mm:ss"_s;
    formats.number = u"#,##0.00"_s;
    m_ds->setDisplayFormats(formats);
    EXPECT_EQ(m_ds->displayText(row, u"dodano"_s), u"2024-01-01  08:00:00"_s);
    EXPECT_EQ(m_ds->displayText(row, u"cena"_s), u"12.50"_s);
    // The number format applies only to non-integer fields.
    EXPECT_EQ(m_ds->displayText(row, u"grupa1"_s), u"3"_s); // integers keep their plain form
    // A per-field format applies to that field even when it is an integer.
    m_ds->setDisplayFormat(u"grupa1"_s, u"00"_s);
    EXPECT_EQ(m_ds->displayText(row, u"grupa1"_s), u"03"_s);
    m_ds->close();
    m_ds->setDisplayFormat(u"cena"_s, u"0.000"_s); // set while closed, kept for the next open
    m_ds->open();
    m_ds->locateId(1);
    EXPECT_EQ(m_ds->displayText(m_ds->recNo(), u"cena"_s), u"12.500"_s);
    EXPECT_EQ(m_ds->displayText(m_ds->recNo(), u"grupa1"_s), u"03"_s);
    // A null field shows as empty text.
    EXPECT_EQ(m_ds->displayText(row, u"opis"_s), QString());
}

struct FailingStep
{
    const char* what;
    std::function<void(BrowseDataset&)> run;
};

// Names the case in the test's name.
void PrintTo(const FailingStep& c, std::ostream* out)
{
    *out << c.what;
}

class FailedStep : public BrowseDatasetTest, public ::testing::WithParamInterface<FailingStep>
{
};

// A step that throws while it holds the controls must not leave them held:
// the list would never again follow its current row.
TEST_P(FailedStep, LeavesTheDatasetSendingChanges)
{
    // This select has no ID field, so locateId cannot work, and the dataset is already positioned
    // before the failing step.
    m_ds->setSql(u"select nazwa, grupa1 from p where grupa1 >= :g order by nazwa"_s); // no ID field
    m_ds->param(u"g"_s).setInt(0);
    m_ds->open();
    m_ds->moveTo(2);
    EXPECT_THROW(GetParam().run(*m_ds), FbError) << GetParam().what;
    // controlsDisabled must be false again once the step has thrown.
    EXPECT_FALSE(m_ds->controlsDisabled()) << GetParam().what;

    QSignalSpy changes(m_ds.get(), &BrowseDataset::currentChanged);
    // The second case set g to a string, so it is reset before reopening.
    m_ds->param(u"g"_s).setInt(0);
    m_ds->open();
    m_ds->moveTo(1);
    // One change comes from open (row 0) and one from moveTo (row 1); both arrive only if the
    // controls were restored.
    ASSERT_EQ(changes.count(), 2) << GetParam().what;
    EXPECT_EQ(changes.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedStep,
                         ::testing::Values(FailingStep{"locate by id without an ID field",
                                                       [](BrowseDataset& ds) { ds.locateId(2); }},
                                           FailingStep{"refresh the database refuses", [](BrowseDataset& ds) {
                                                           // A parameter that is not a number makes the
                                                           // database reject the reread during refresh.
                                                           ds.param(u"g"_s).setString(u"nie liczba"_s);
                                                           ds.refresh();
                                                       }}));

TEST_F(BrowseDatasetTest, FailedOpenLeavesTheDatasetClosed)
{
    // The column does not exist, so open throws.
    m_ds->setSql(u"select nothing from p"_s);
    EXPECT_THROW(m_ds->open(), FbError);
    EXPECT_FALSE(m_ds->isOpen());
    EXPECT_EQ(m_ds->rowCount(), 0);
}

} // namespace
