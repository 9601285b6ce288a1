/*
 * Checks how ProductBrowser reads the product list into the browse dataset: the sort indexes, the
 * archived switch, the group and department filters, the quick code search and escape, clearing
 * the filter box's filter, suppressed re-reads, the wait cursor and reading in stages. Each test
 * sets fields of m_state, which the list reads through the lambda given in SetUp. It then calls
 * sort, quickSearch, escape or clearFilters and compares the listed names, in order. insert's
 * values after id and name follow the order of the sort columns, and the tenth value is the
 * archive flag.
 */
#include "BrowserFixture.h"
#include "browser/ProductBrowser.h"
#include "db/FbConnection.h"
#include "db/FbError.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using tv::app::ProductBrowser;
using tv::app::ProductListState;

namespace {

class ProductListTest : public tv::test::BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openList([this] { return m_state; });
    }

    ProductListState m_state;
};

} // namespace

// Each column holds the names' letters in another order, so every index
// gives a different list.
TEST_F(ProductListTest, EverySortIndexOrdersByItsColumnIgnoringCase)
{
    // Worked case for index 1, the first group: a, B, c and D hold c, a, D and b, which sort
    // without regard to case as a, b, c, D, listing B, D, a, c.
    insert({1, u"a"_s, u"c"_s, u"B"_s, u"d"_s, u"b"_s, u"C"_s, u"d"_s, u"a"_s});
    insert({2, u"B"_s, u"a"_s, u"c"_s, u"B"_s, u"d"_s, u"a"_s, u"C"_s, u"d"_s});
    insert({3, u"c"_s, u"D"_s, u"a"_s, u"c"_s, u"A"_s, u"d"_s, u"b"_s, u"c"_s});
    insert({4, u"D"_s, u"b"_s, u"d"_s, u"a"_s, u"c"_s, u"b"_s, u"a"_s, u"B"_s});
    const QStringList expected[] = {
        {u"a"_s, u"B"_s, u"c"_s, u"D"_s}, // Nazwy
        {u"B"_s, u"D"_s, u"a"_s, u"c"_s}, // Grupy 1
        {u"c"_s, u"a"_s, u"B"_s, u"D"_s}, // Grupy 2
        {u"D"_s, u"B"_s, u"c"_s, u"a"_s}, // Działu
        {u"c"_s, u"a"_s, u"D"_s, u"B"_s}, // Symbolu 1
        {u"B"_s, u"D"_s, u"a"_s, u"c"_s}, // Symbolu 2
        {u"D"_s, u"c"_s, u"B"_s, u"a"_s}, // Kodu 1
        {u"a"_s, u"D"_s, u"c"_s, u"B"_s}, // Kodu 2
    };
    for (int index = 0; index < 8; ++index) {
        m_state.sortIndex = index;
        m_browser->sort();
        EXPECT_EQ(names(*m_dataset), expected[index]) << "sort index " << index;
        // The query text must end with the order clause the builder gives for the same index.
        EXPECT_TRUE(m_dataset->sql().endsWith(tv::app::ProductQueryBuilder::orderClause(index)));
    }
}

TEST_F(ProductListTest, ArchivedSwitch)
{
    insert({1, u"current"_s});
    // The tenth value 1 archives the row, which stays hidden until m_state.archived is set.
    insert({2, u"old"_s, {}, {}, {}, {}, {}, {}, {}, 1});
    m_browser->sort();
    EXPECT_EQ(names(*m_dataset), QStringList({u"current"_s}));
    m_state.archived = true;
    m_browser->sort();
    EXPECT_EQ(names(*m_dataset), QStringList({u"current"_s, u"old"_s}));
}

TEST_F(ProductListTest, FilterBoxesMatchInAnyLetterCaseWithPolishLetters)
{
    // The stored values differ only in letter case; all the filters are upper case, so a match
    // shows that case is ignored for Polish letters too.
    insert({1, u"p1"_s, u"Łożyska"_s, u"Wały"_s, u"Dział Żółty"_s});
    insert({2, u"p2"_s, u"ŁOŻYSKA"_s, u"wały"_s, u"dział żółty"_s});
    insert({3, u"p3"_s, u"łożyska"_s, u"Koła"_s, u"DZIAŁ ŻÓŁTY"_s});
    insert({4, u"p4"_s, u"Śruby"_s, u"Wały"_s, u"Dział Żółty"_s});
    struct Case
    {
        tv::app::ProductFilterValues filters;
        QStringList expected;
    };
    // Filters combine: the fourth case drops p3 for its second group and p4 for its first, and the
    // last finds no row holding both Śruby and Koła.
    const Case cases[] = {
        {{u"łożyska"_s.toUpper(), {}, {}}, {u"p1"_s, u"p2"_s, u"p3"_s}},
        {{{}, u"WAŁY"_s, {}}, {u"p1"_s, u"p2"_s, u"p4"_s}},
        {{{}, {}, u"DZIAŁ ŻÓŁTY"_s}, {u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s}},
        {{u"ŁOŻYSKA"_s, u"WAŁY"_s, u"DZIAŁ ŻÓŁTY"_s}, {u"p1"_s, u"p2"_s}},
        {{u"ŚRUBY"_s, u"KOŁA"_s, {}}, {}},
    };
    for (const Case& c : cases) {
        m_state.filters = c.filters;
        m_browser->sort();
        EXPECT_EQ(names(*m_dataset), c.expected)
            << c.filters.grupa1.toStdString() << "|" << c.filters.grupa2.toStdString() << "|"
            << c.filters.dzial.toStdString();
    }
}

TEST_F(ProductListTest, QuickSearchListsOnlyCurrentProductsWithThatCode)
{
    insert({1, u"current"_s, {}, {}, {}, u"s1"_s, u"s2"_s, u"k1"_s, u"Kod-Ż"_s});
    // Row 2 holds the same code as a symbol, in another case, but is archived; row 3 holds it with
    // a suffix.
    insert({2, u"archived"_s, {}, {}, {}, u"kod-ż"_s, {}, {}, {}, 1});
    insert({3, u"other"_s, {}, {}, {}, u"kod-ż2"_s});
    // Even with archived rows shown, the quick search lists only current rows and needs the whole
    // code, matched in any case.
    m_state.archived = true;
    QSignalSpy changed(m_browser.get(), &ProductBrowser::quickSearchChanged);
    EXPECT_TRUE(m_browser->quickSearch(u"KOD-ż"_s));
    EXPECT_EQ(names(*m_dataset), QStringList({u"current"_s}));
    EXPECT_TRUE(m_browser->quickSearchActive());
    EXPECT_TRUE(m_browser->clearEnabled());
    ASSERT_EQ(changed.count(), 1);
    // The signal fires once, carrying true because a search is now active.
    EXPECT_TRUE(changed.at(0).at(0).toBool());
}

TEST_F(ProductListTest, EmptyCodeChangesNothing)
{
    insert({1, u"a"_s});
    m_browser->sort();
    EXPECT_FALSE(m_browser->quickSearch(QString()));
    EXPECT_FALSE(m_browser->quickSearchActive());
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s}));
}

TEST_F(ProductListTest, EscapeEndsQuickSearchAndRereadsWithTheBarAsItStands)
{
    insert({1, u"a"_s, u"G"_s, {}, {}, u"X"_s});
    insert({2, u"b"_s, u"H"_s, {}, {}, {}, {}, {}, {}, 1});
    insert({3, u"c"_s, u"G"_s});
    // False, as no quick search is running.
    EXPECT_FALSE(m_browser->escape()); // nothing to end
    m_browser->quickSearch(u"x"_s);
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s}));
    // The bar changes during the search and escape re-reads with it, so the G filter lists a and c
    // and leaves out b, which is in group H and archived.
    m_state.filters.grupa1 = u"G"_s;
    EXPECT_TRUE(m_browser->escape());
    EXPECT_FALSE(m_browser->quickSearchActive());
    EXPECT_FALSE(m_browser->clearEnabled());
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s, u"c"_s}));
}

TEST_F(ProductListTest, SortEndsQuickSearchEvenWithAFilterOn)
{
    insert({1, u"a"_s, {}, {}, {}, u"X"_s});
    insert({2, u"b"_s});
    m_browser->sort();
    // A filter is set on the dataset directly, as the filter box would set it, and filterBoxClosed
    // turns on clear.
    ASSERT_TRUE(m_dataset->setFilter(u"nazwa = 'a'"_s));
    m_dataset->setFiltered(true);
    m_browser->filterBoxClosed();
    EXPECT_TRUE(m_browser->clearEnabled());
    m_browser->quickSearch(u"x"_s);
    // Sort ends the quick search and turns clear off, yet the dataset filter stays, so only a is
    // listed.
    m_browser->sort();
    EXPECT_FALSE(m_browser->quickSearchActive());
    EXPECT_FALSE(m_browser->clearEnabled());
    // The filter box's filter stays on the dataset across re-reads.
    EXPECT_TRUE(m_dataset->isFiltered());
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s}));
}

TEST_F(ProductListTest, ClearFiltersDropsTheFilterBoxFilter)
{
    insert({1, u"a"_s});
    insert({2, u"b"_s});
    m_browser->sort();
    ASSERT_TRUE(m_dataset->setFilter(u"nazwa = 'b'"_s));
    m_dataset->setFiltered(true);
    m_browser->filterBoxClosed();
    QSignalSpy cleared(m_browser.get(), &ProductBrowser::filterBoxFilterCleared);
    // clearFilters signals the filter box once and removes its dataset filter, so both rows come
    // back.
    m_browser->clearFilters();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(m_dataset->isFiltered());
    EXPECT_FALSE(m_browser->clearEnabled());
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s, u"b"_s}));
}

TEST_F(ProductListTest, ReReadSeesCommittedChangesAndSuppressionHolds)
{
    insert({1, u"a"_s});
    m_browser->sort();
    insert({2, u"b"_s});
    // While suppressed, sort does not re-read, so the row inserted after the first read stays
    // unseen until suppression is lifted.
    m_browser->setListSuppressed(true);
    m_browser->sort();
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s}));
    m_browser->setListSuppressed(false);
    m_browser->sort();
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s, u"b"_s}));
}

// The re-read shows the wait cursor while it reads and takes back only its
// own: a cursor the caller set is still there afterwards, also after a failure.
TEST_F(ProductListTest, ReReadShowsTheWaitCursorAndLeavesTheCallersAlone)
{
    insert({1, u"a"_s});
    QList<Qt::CursorShape> whileReading;
    // Records the override cursor each time the dataset resets, that is while rows are read; no
    // cursor counts as the arrow.
    QObject::connect(m_dataset.get(), &tv::db::BrowseDataset::reset, m_dataset.get(), [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        whileReading.append(cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    // Pops every override cursor still on the stack, so a failed expectation cannot pass one on to
    // later tests.
    const auto cleanUp = qScopeGuard([] {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    });
    m_browser->sort();
    // There is exactly one reset, and it saw the wait cursor on top of the caller's cursor.
    EXPECT_EQ(whileReading, QList<Qt::CursorShape>({Qt::WaitCursor}));
    EXPECT_EQ(names(*m_dataset), QStringList({u"a"_s}));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

    // A browser over a connection that was never attached, so its sort fails while reading.
    tv::db::FbConnection unattached;
    tv::db::FbTransaction transaction(unattached);
    tv::db::BrowseDataset dataset(unattached, transaction);
    ProductBrowser failing(dataset, {});
    EXPECT_THROW(failing.sort(), tv::db::FbError);
    // After the throw the dataset's controls are no longer disabled and the caller's cursor is on
    // top again.
    EXPECT_FALSE(dataset.controlsDisabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // One restore empties the stack, so the browser pushed and popped the same number of cursors.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Polish dictionary order in every sort index: each column holds the name.
TEST_F(ProductListTest, EverySortIndexListsInPolishOrder)
{
    // The expected order puts ą after plain a, Ć after Czapka, Ł after L, Ś after S and Ż after Z.
    const QStringList polish = {u"ab"_s,   u"ąb"_s,    u"Czapka"_s, u"Ćma"_s,   u"Lublin"_s,
                                u"Łódź"_s, u"Sroka"_s, u"Śruba"_s,  u"Zawór"_s, u"Żuraw"_s};
    // A permutation of 0 to 9, so the rows go in out of order.
    const int shuffled[] = {9, 5, 7, 0, 3, 8, 1, 6, 2, 4};
    for (int i = 0; i < polish.size(); ++i) {
        const QString n = polish.at(shuffled[i]);
        // The same name fills all eight sort columns.
        insert({i + 1, n, n, n, n, n, n, n, n});
    }
    for (int index = 0; index < 8; ++index) {
        m_state.sortIndex = index;
        m_browser->sort();
        EXPECT_EQ(names(*m_dataset), polish) << "sort index " << index;
    }
}

// A long list: the re-read returns with its first rows, and a sort change or
// a quick search while the rest arrives replaces the list without reading
// the old one to its end.
TEST_F(ProductListTest, RereadWhileTheRowsArriveStartsTheNewListAtOnce)
{
    // Inserts 200 products, Wyrób 001 to Wyrób 200, whose first group runs backwards from G200 to
    // G001 and whose first symbol is S plus the number.
    m_query->runFresh(u"execute block as declare i integer = 1; begin while (i <= 200) do begin "
                      u"insert into p_prod (id, nazwa, grupa1, sym1, archiwum) values "
                      u"(:i, 'Wyrób ' || lpad(:i, 3, '0'), 'G' || lpad(201 - :i, 3, '0'), 'S' || :i, 0); "
                      u"i = i + 1; end end"_s);
    // Only the first 20 rows come with the read; the rest keep arriving afterwards, so isFetching
    // stays true.
    m_dataset->setFirstFetch(20);
    m_browser->sort();
    EXPECT_EQ(m_dataset->fetchedRowCount(), 20);
    ASSERT_TRUE(m_dataset->isFetching());

    m_state.sortIndex = 1; // by group: the last products first
    m_browser->sort();
    // The new list again starts with 20 rows and its first row current, without waiting for the
    // old list to finish.
    EXPECT_EQ(m_dataset->fetchedRowCount(), 20);
    EXPECT_EQ(m_dataset->value(0, u"NAZWA"_s).toString(), u"Wyrób 200"_s);
    EXPECT_EQ(m_dataset->recNo(), 0);

    // s150 matches S150 in any case and lists one row, fully read, which ends the fetch.
    ASSERT_TRUE(m_browser->quickSearch(u"s150"_s));
    EXPECT_FALSE(m_dataset->isFetching());
    EXPECT_EQ(names(*m_dataset), QStringList{u"Wyrób 150"_s});

    // Clearing ends the search and reads all 200 rows by group; the last one, in G200, is Wyrób
    // 001.
    m_browser->clearFilters();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_dataset->isFetching(); }, 20000));
    EXPECT_EQ(m_dataset->rowCount(), 200);
    EXPECT_EQ(m_dataset->value(199, u"NAZWA"_s).toString(), u"Wyrób 001"_s);
}
