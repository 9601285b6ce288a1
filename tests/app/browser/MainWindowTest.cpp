/*
 * Tests the main product window from end to end on a database of two listed products and one
 * archived one: layout, rights, sorting, filters, quick search, the product tab, the grid's keys
 * and menus, deleting and closing. TestBrowserHost stands in for the program's host, so a test can
 * supply the quick-search code and answer the filter choice, while the product editor and the
 * administration items are only counted. open grants the rights, then builds the host and window
 * and runs prepare and FormActivate in that order; TearDown destroys the window before the shared
 * fixture. Modal messages and questions are answered by ModalDriver steps set up before the action
 * that raises them.
 */
#include "BrowserFixture.h"
#include "ModalDriver.h"
#include "browser/GroupedHeaderView.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "browser/Tibtimer.h"
#include "db/DatasetModel.h"
#include "filter/TMultiFiltr.h"
#include "look/XiButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using tv::app::T_pb;

namespace {

// The program's own windows, except where a test puts in its answer; the
// product editor and the administration items are only counted.
class TestBrowserHost final : public tv::app::ProgramBrowserHost
{
public:
    using ProgramBrowserHost::ProgramBrowserHost;

    // When set, askCode answers with it at once; when unset, the base host's own code window is
    // used, which the code-window test drives.
    std::optional<QString> code;
    // When empty, chooseFilter does nothing and the box keeps its value.
    std::function<void(tv::records::TMultiFiltr* box, int which)> chooseFilterWith;
    // Counts editProduct calls; each call gives nullopt, so the window never gets a result from
    // the editor.
    int editorOpened = 0;
    // Names of the administration items reached, in the order they were fired.
    QStringList adminItems;

    QString askCode(QWidget* owner) override { return code ? *code : ProgramBrowserHost::askCode(owner); }
    std::optional<int> editProduct(tv::db::BrowseDataset& /*dataset*/, int /*mode*/) override
    {
        ++editorOpened;
        return std::nullopt;
    }
    void chooseFilter(tv::records::TMultiFiltr* box, int which) override
    {
        if (chooseFilterWith)
            chooseFilterWith(box, which);
    }
    void adminItem(const QString& item) override { adminItems.append(item); }
};

class MainWindowTest : public tv::test::BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Fields after the id: name, group 1, group 2, department, symbol 1, symbol 2, code 1,
        // code 2.
        insert({1, u"Wałek"_s, u"Łożyska"_s, u"G2a"_s, u"Dział A"_s, u"S1"_s, u"S2"_s, u"K1"_s, u"K2"_s});
        insert({2, u"Śruba"_s, u"Inne"_s, u"G2b"_s, u"Dział B"_s, u"T1"_s, u"T2"_s, u"L1"_s, u"L2"_s});
        // The extra last value marks product 3 as archived; its blank fields leave its groups
        // empty, and its symbol 1 "K2" matches Wałek's code 2.
        insert({3, u"Archiwalny"_s, u"Inne"_s, {}, {}, u"K2"_s, {}, {}, {}, 1});
    }
    void TearDown() override
    {
        // The window was built on the fixture's connection and query, so it is destroyed first.
        m_window.reset();
        BrowserTest::TearDown();
    }

    // Each call replaces the host and the window, destroying the ones from an earlier call.
    T_pb& open(std::initializer_list<int> permissions)
    {
        grant(permissions);
        m_host = std::make_unique<TestBrowserHost>(*m_services);
        m_window = std::make_unique<T_pb>(*m_services, m_db->connection(), *m_query);
        m_window->setHost(m_host.get());
        m_window->prepare(m_services->Users);
        m_window->FormActivate();
        return *m_window;
    }

    template <typename T> T* control(const QString& name) { return m_window->findChild<T*>(name); }

    std::unique_ptr<TestBrowserHost> m_host;
    std::unique_ptr<T_pb> m_window;
};

} // namespace

// The list shows each stored value under the title of its column, with the
// group captions over the columns they group; the sort list orders by them.
TEST_F(MainWindowTest, LayoutTabsAndGridColumns)
{
    T_pb& w = open({1, 2});
    EXPECT_EQ(w.windowTitle(), m_services->Config.AppTitle);
    const auto* pages = control<QTabWidget>(u"PageControl1"_s);
    EXPECT_EQ(pages->count(), 6);
    EXPECT_EQ(pages->tabText(pages->currentIndex()), u"Opisy, parametry, zdjęcia, rysunki,"_s);
    EXPECT_FALSE(control<QWidget>(u"XiButtonClearFilters"_s)->isEnabled()) << "no filter is set";

    const auto* grid = control<QTableView>(u"XDBGrid1"_s);
    const QAbstractItemModel* model = grid->model();
    // Two rows, because the archived product is left out unless CheckBox1 asks for it.
    ASSERT_EQ(model->rowCount(), 2) << "the archived product is not listed";
    EXPECT_EQ(grid->palette().color(QPalette::AlternateBase), QColor(225, 255, 225));
    // Finds a column by its header title; a missing title fails the test and gives -1, and shown
    // turns -1 into an empty string instead of reading a cell.
    const auto columnTitled = [model](const QString& title) {
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        ADD_FAILURE() << "no column " << title.toStdString();
        return -1;
    };
    const auto shown = [model](int row, int column) {
        return column < 0 ? QString() : model->index(row, column).data().toString();
    };
    const int name = columnTitled(u"Nazwa"_s);
    // Row order is not assumed: Śruba's row is picked from the two.
    const int row = shown(0, name) == u"Śruba"_s ? 0 : 1;
    ASSERT_EQ(shown(row, name), u"Śruba"_s);
    struct Cell
    {
        const char16_t* title;
        const char16_t* value;
    };
    // Titles must match exactly, including "Grupa1" without a space and "Dział " with a trailing
    // space.
    for (const Cell& cell :
         {Cell{u"Grupa1", u"Inne"}, Cell{u"Grupa 2", u"G2b"}, Cell{u"Dział ", u"Dział B"},
          Cell{u"Symbol 1", u"T1"}, Cell{u"Symbol 2", u"T2"}, Cell{u"Kod 1", u"L1"}, Cell{u"Kod2", u"L2"}})
        EXPECT_EQ(shown(row, columnTitled(QString::fromUtf16(cell.title))), QString::fromUtf16(cell.value))
            << QString::fromUtf16(cell.title).toStdString();

    const auto* header = qobject_cast<tv::app::GroupedHeaderView*>(grid->horizontalHeader());
    ASSERT_NE(header, nullptr);
    // The name column stands outside both caption groups.
    EXPECT_EQ(header->groupOf(name), nullptr);
    for (const char16_t* title : {u"Grupa1", u"Grupa 2", u"Dział "}) {
        const auto* group = header->groupOf(columnTitled(QString::fromUtf16(title)));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->caption, u"GRUPY"_s);
    }
    for (const char16_t* title : {u"Symbol 1", u"Symbol 2", u"Kod 1", u"Kod2"}) {
        const auto* group = header->groupOf(columnTitled(QString::fromUtf16(title)));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->caption, u"SYMBOLE I KODY"_s);
    }

    // Sorted by name Śruba comes first (Polish order: Ś before W); sorted by
    // the second group, Wałek of "G2a".
    auto* sortList = control<QComboBox>(u"ComboBox1"_s);
    EXPECT_EQ(sortList->currentText(), u"Nazwy"_s);
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s, u"Wałek"_s}));
    // Group 2 sort: "G2a" before "G2b" puts Wałek first.
    sortList->setCurrentIndex(sortList->findText(u"Grupy 2"_s));
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s, u"Śruba"_s}));
    EXPECT_EQ(shown(0, columnTitled(u"Grupa 2"_s)), u"G2a"_s);
}

TEST_F(MainWindowTest, EditModeHiddenWithoutPermissionsOneAndTwo)
{
    // Every right but 1 and 2.
    T_pb& w = open({3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(w.editMode());
    // Without rights 1 and 2 the toggle, the product buttons and XiButton14 are hidden, and edit
    // mode is off.
    EXPECT_TRUE(control<QWidget>(u"XiButton8"_s)->isHidden());
    EXPECT_TRUE(control<QWidget>(u"PanelProductButtons"_s)->isHidden());
    EXPECT_TRUE(control<QWidget>(u"XiButton14"_s)->isHidden());
    EXPECT_EQ(control<QLabel>(u"PanelLevel"_s)->text(), u"2"_s);
    // White on navy like the letters, or the number cannot be read.
    EXPECT_EQ(control<QLabel>(u"PanelLevel"_s)->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(control<QLabel>(u"PanelUser"_s)->text(), u" Nowak Anna"_s);
}

TEST_F(MainWindowTest, EditModeToggleWithDataEditing)
{
    // Right 2 alone turns edit mode on and shows the product buttons, but XiButton14 stays hidden
    // without right 1.
    T_pb& w = open({2});
    auto* toggle = control<tv::look::XiButton>(u"XiButton8"_s);
    EXPECT_TRUE(w.editMode());
    EXPECT_FALSE(toggle->isHidden());
    EXPECT_FALSE(control<QWidget>(u"PanelProductButtons"_s)->isHidden());
    EXPECT_TRUE(control<QWidget>(u"XiButton14"_s)->isHidden());
    EXPECT_EQ(toggle->text(), u"Wyłacz tryb edycji"_s);
    EXPECT_EQ(toggle->colourSetName(), u"csNeoSky"_s);
    // Each click flips the mode, the button's text and its colour set.
    toggle->click();
    EXPECT_FALSE(w.editMode());
    EXPECT_TRUE(control<QWidget>(u"PanelProductButtons"_s)->isHidden());
    EXPECT_EQ(toggle->text(), u"Załącz tryb edycji"_s);
    EXPECT_EQ(toggle->colourSetName(), u"csNeoDesert"_s);
}

TEST_F(MainWindowTest, CategoryIndicatorsFollowPermissions)
{
    open({4, 7});
    const auto colour = [this](const QString& name) {
        return control<QLabel>(name)->palette().color(QPalette::WindowText);
    };
    // With rights 4 and 7 only PanelP is white; the other letters stay grey.
    EXPECT_EQ(colour(u"PanelT"_s), QColor(192, 192, 192));
    EXPECT_EQ(colour(u"PanelP"_s), QColor(Qt::white));
    EXPECT_EQ(colour(u"PanelU"_s), QColor(192, 192, 192));
    EXPECT_EQ(colour(u"PanelI"_s), QColor(192, 192, 192));
    EXPECT_EQ(control<QLabel>(u"PanelLevel"_s)->text(), u"1"_s);
}

TEST_F(MainWindowTest, SavedSortRestoredAndWrittenOnClose)
{
    // A saved sort index read from the layout settings under "up"/"combo1".
    m_services->Config.LayoutIni.writeInteger(u"up"_s, u"combo1"_s, 7);
    T_pb& w = open({1, 2});
    EXPECT_EQ(control<QComboBox>(u"ComboBox1"_s)->currentIndex(), 7);
    EXPECT_TRUE(w.products().sql().endsWith(u"order by upper(bkod2 )"_s));
    // Index 7 sorts by code 2: Wałek's "K2" comes before Śruba's "L2".
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s, u"Śruba"_s}));
    // Index 4 sorts by symbol 1, and closing writes this index back.
    control<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(4);
    EXPECT_TRUE(w.products().sql().endsWith(u"order by upper(SYM1 )"_s));
    w.show();
    w.close();
    EXPECT_EQ(m_services->Config.LayoutIni.readInteger(u"up"_s, u"combo1"_s, -1), 4);
}

TEST_F(MainWindowTest, PresetFiltersFromStationSettings)
{
    auto& station = m_services->Config.StationIni;
    station.writeString(u"set"_s, u"g1"_s, u"łożyska"_s);
    // Mode 2 applies the group 1 preset and locks it, so its clear button B2 is disabled.
    station.writeInteger(u"set"_s, u"fg1"_s, 2);
    station.writeString(u"set"_s, u"d"_s, u"nieużywany"_s);
    // Mode 0 leaves the department preset unused, whatever its text.
    station.writeInteger(u"set"_s, u"fd"_s, 0);
    T_pb& w = open({1, 2});
    auto* group1 = control<tv::records::TMultiFiltr>(u"MultiFiltr1"_s);
    EXPECT_EQ(group1->ValueText(), u"ŁOŻYSKA"_s);
    EXPECT_FALSE(group1->findChild<QWidget*>(u"B2"_s)->isEnabled());
    EXPECT_FALSE(control<tv::records::TMultiFiltr>(u"MultiFiltr3"_s)->HasValue());
    // Only Wałek is in Łożyska.
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
}

TEST_F(MainWindowTest, HiddenTabsFromStationSettings)
{
    // z1 to z4 each hide one of the last four tabs; the first two always stay.
    for (const QString& key : {u"z1"_s, u"z2"_s, u"z3"_s, u"z4"_s})
        m_services->Config.StationIni.writeBool(u"set"_s, key, true);
    open({1, 2});
    const auto* pages = control<QTabWidget>(u"PageControl1"_s);
    QList<bool> visible;
    for (int i = 0; i < pages->count(); ++i)
        visible.append(pages->isTabVisible(i));
    EXPECT_EQ(visible, QList<bool>({true, true, false, false, false, false}));
}

TEST_F(MainWindowTest, ArchivedCheckBoxAndFilterBoxClearRereadTheList)
{
    T_pb& w = open({1, 2});
    // With archived products included, all three are listed.
    control<QCheckBox>(u"CheckBox1"_s)->click();
    EXPECT_EQ(w.products().rowCount(), 3);
    auto* group1 = control<tv::records::TMultiFiltr>(u"MultiFiltr1"_s);
    // Group 1 becomes "inne" with id 0; the next click of CheckBox1 re-reads with it.
    group1->SetValue(u"inne"_s, 0);
    control<QCheckBox>(u"CheckBox1"_s)->click();
    // Archived products are left out again, and of the two Inne products only Śruba is left.
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s}));
    // Clearing the filter re-reads the list without it.
    QTest::mouseClick(group1->findChild<QWidget*>(u"B2"_s), Qt::LeftButton);
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s, u"Wałek"_s}));
}

TEST_F(MainWindowTest, F4QuickSearchBlinksAndEscEndsIt)
{
    T_pb& w = open({1, 2});
    // F4 asks the host for the code, which answers "k2" at once.
    m_host->code = u"k2"_s;
    QTest::keyClick(&w, Qt::Key_F4);
    // "k2" matches Wałek's code 2 "K2" regardless of case; Archiwalny's "K2" is archived and not
    // listed.
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
    EXPECT_TRUE(w.indicatorOn());
    EXPECT_TRUE(control<QWidget>(u"XiButtonClearFilters"_s)->isEnabled());
    const QString shown = control<QLabel>(u"ArrowIndicator"_s)->text();
    EXPECT_FALSE(shown.isEmpty());
    // Waits up to 3 s for the arrow text to change, which is the indicator blinking.
    QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>(u"ArrowIndicator"_s)->text() != shown, 3000);

    // Esc ends the search: indicator off, filters button disabled, both products back.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.indicatorOn());
    EXPECT_TRUE(control<QLabel>(u"ArrowIndicator"_s)->text().isEmpty());
    EXPECT_FALSE(control<QWidget>(u"XiButtonClearFilters"_s)->isEnabled());
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s, u"Wałek"_s}));
    // Esc without a quick search leaves the window as it is.
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, QuickSearchButtonAsksForTheCodeInTheCodeEntryWindow)
{
    T_pb& w = open({1, 2});
    tv::test::ModalDriver driver;
    // The host has no code, so the real code window opens and this step answers it.
    driver.expect(u"getkod"_s, [](tv::test::ModalWindow& code) {
        code.type(u"Edit1"_s, u"k2"_s);
        code.key(Qt::Key_Return, u"Edit1"_s);
    });
    // Esc in the code window gives an empty code, which the search ignores.
    driver.expect(u"getkod"_s, [](tv::test::ModalWindow& code) {
        code.type(u"Edit1"_s, u"k1"_s);
        code.key(Qt::Key_Escape, u"Edit1"_s);
    });
    // Return confirms "k2".
    QTest::mouseClick(control<QWidget>(u"XiButtonQuickSearch"_s), Qt::LeftButton);
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
    // The empty code from Esc leaves the earlier search and its result in place.
    QTest::mouseClick(control<QWidget>(u"XiButtonQuickSearch"_s), Qt::LeftButton);
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
    EXPECT_TRUE(w.indicatorOn());
}

TEST_F(MainWindowTest, ProductTabShowsTheCurrentProduct)
{
    T_pb& w = open({1, 2});
    control<QTabWidget>(u"PageControl1"_s)->setCurrentIndex(0);
    // Product 2 is made current, and sortuj_zakladki fills the tab from it.
    ASSERT_TRUE(w.products().locateId(2));
    w.sortuj_zakladki();
    const auto* info = control<QTableWidget>(u"StringGrid1"_s);
    // Cells hold markup: each value is a bold run after its label, and an empty field gives an
    // empty bold run.
    ASSERT_EQ(info->rowCount(), 15);
    EXPECT_EQ(info->item(1, 0)->text(), u"<b>Śruba</b>"_s);
    EXPECT_EQ(info->item(2, 0)->text(), u"Opis:  <b></b>"_s);
    EXPECT_EQ(info->item(3, 6)->text(), u"Kod 2 <b>L2</b>"_s);
    EXPECT_EQ(info->item(5, 0)->text(), u"Grupowanie: "_s);
    EXPECT_EQ(info->item(6, 4)->text(), u"Dział / wydział <b>Dział B</b>"_s);
    EXPECT_EQ(info->item(8, 2)->text(), u" <b></b>"_s);
    // No item is set in this cell, so item gives nullptr.
    EXPECT_EQ(info->item(9, 0), nullptr);
}

// A long list shows its first rows at once; Ctrl+End in the grid goes to its
// true end, and the row chosen stays while the rest arrives.
TEST_F(MainWindowTest, LongListFirstRowsThenCtrlEndReachesTheLastProduct)
{
    // Adds 300 products with ids 10 to 309, so the list holds 302: those plus Wałek and Śruba.
    m_query->runFresh(u"execute block as declare i integer = 10; begin while (i < 310) do begin "
                      u"insert into p_prod (id, nazwa, archiwum) values (:i, 'Wyrób ' || :i, 0); "
                      u"i = i + 1; end end"_s);
    T_pb& w = open({1, 2});
    // Only 20 rows are read at first, and sort re-reads the list with that limit.
    w.products().setFirstFetch(20);
    w.browser().sort();
    auto* grid = control<QTableView>(u"XDBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 20);
    EXPECT_TRUE(w.products().isFetching());

    grid->setFocus();
    // Ctrl+End reads the rest of the list and goes to its last row, 302 - 1 = 301.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(w.products().isFetching());
    EXPECT_EQ(grid->model()->rowCount(), 302);
    EXPECT_EQ(grid->currentIndex().row(), 301);
    EXPECT_EQ(w.products().recNo(), 301);

    // A fresh read, again starting with 20 rows.
    w.browser().sort();
    // Row 5 is chosen while the rest is still being read.
    ASSERT_TRUE(w.products().moveTo(5));
    const QString chosen = w.products().asString(u"NAZWA"_s);
    // Up to 20 s for the remaining rows to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.products().isFetching(); }, 20000));
    EXPECT_EQ(w.products().recNo(), 5);
    EXPECT_EQ(grid->currentIndex().row(), 5);
    EXPECT_EQ(w.products().asString(u"NAZWA"_s), chosen);
}

TEST_F(MainWindowTest, ScrollingRefreshesTheTabAfterTheTimer)
{
    T_pb& w = open({1, 2});
    control<QTabWidget>(u"PageControl1"_s)->setCurrentIndex(0);
    ASSERT_TRUE(w.products().locateId(1));
    w.sortuj_zakladki();
    ASSERT_TRUE(w.products().locateId(2));
    // Moving to another product starts the timer instead of refreshing the tab at once.
    EXPECT_TRUE(w.scrollTimer().running());
    // The timer is ticked by hand in place of waiting for it.
    for (int i = 0; i < 6; ++i)
        w.scrollTimer().Tick();
    EXPECT_EQ(control<QTableWidget>(u"StringGrid1"_s)->item(1, 0)->text(), u"<b>Śruba</b>"_s);
}

TEST_F(MainWindowTest, RightClickMenuFiltersByTheCurrentValue)
{
    T_pb& w = open({1, 2});
    ASSERT_TRUE(w.products().locateId(1));
    const auto actions = w.gridMenu()->actions();
    // Three actions, one for each value the list can be filtered by; the first uses group 1.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.at(2)->text(), u"Filtruj w/g aktualnego wydziału"_s);
    // Wałek is current, so its group "Łożyska" becomes the group 1 filter.
    actions.at(0)->trigger();
    EXPECT_EQ(control<tv::records::TMultiFiltr>(u"MultiFiltr1"_s)->ValueText(), u"ŁOŻYSKA"_s);
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
}

TEST_F(MainWindowTest, AdministrationMenuItems)
{
    T_pb& w = open({1});
    // Right 1 shows the administration button.
    EXPECT_FALSE(control<QWidget>(u"XiButton14"_s)->isHidden());
    QStringList items;
    for (QAction* action : w.adminMenu()->actions())
        items.append(action->text());
    EXPECT_EQ(items, QStringList({u"Personel "_s, u"Ustawienia"_s, u"Log czynności"_s, u"Słowniki"_s,
                                  u"Informacje o bazie danych"_s, u"Kopia zapasowa baz danych"_s,
                                  u"Przywróć z kopii zapasowej"_s, u"Ustawienia kopii zapasowych"_s}));
    // Item 3 is "Słowniki", which holds a submenu.
    QMenu* dictionaries = w.adminMenu()->actions().at(3)->menu();
    ASSERT_NE(dictionaries, nullptr);
    // Each dictionary item goes to the host, which only records its name.
    for (QAction* action : dictionaries->actions())
        action->trigger();
    EXPECT_EQ(m_host->adminItems,
              QStringList({u"Grupa 1"_s, u"Grupa 2"_s, u"Dział / Wydział"_s, u"Zwroty technologiczne"_s}));
}

TEST_F(MainWindowTest, AddButtonNeedsBothPermissions)
{
    // Right 2 without right 1.
    open({2});
    tv::test::ModalDriver driver;
    QString shown;
    driver.expect(u"Tok1"_s, [&shown](tv::test::ModalWindow& box) {
        shown = box.text(u"Label1"_s);
        box.click(u"XiButton1"_s);
    });
    // Refused with a message; the editor is not opened.
    control<QPushButton>(u"XiButtonAdd"_s)->click();
    EXPECT_EQ(shown, u"Brak uprawnień do zmiany danych produktów."_s);
    EXPECT_EQ(m_host->editorOpened, 0);
    // Rights are checked when the command runs, so granting them to the open window is enough.
    grant({1, 2});
    control<QPushButton>(u"XiButtonAdd"_s)->click();
    EXPECT_EQ(m_host->editorOpened, 1);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The rights end with the window, however it is closed; its commands then
// refuse although their buttons are still there.
TEST_F(MainWindowTest, ClosingLogsOutAndTheCommandsRefuse)
{
    T_pb& w = open({1, 2});
    w.show();
    // Closing logs the user out and takes the rights away.
    w.close();
    EXPECT_FALSE(m_services->Users.LoggedIn);
    EXPECT_FALSE(m_services->Users.HasPermission(2));
    tv::test::ModalDriver driver;
    QStringList shown;
    // The buttons still exist, and each refuses in the same message window.
    for (const QString& button : {u"XiButtonEdit"_s, u"XiButtonClone"_s, u"XiButtonDelete"_s}) {
        driver.expect(u"Tok1"_s, [&shown](tv::test::ModalWindow& box) {
            shown.append(box.text(u"Label1"_s));
            box.click(u"XiButton1"_s);
        });
        control<QPushButton>(button)->click();
    }
    EXPECT_EQ(shown, QStringList(3, u"Brak uprawnień do zmiany danych produktów."_s));
    EXPECT_EQ(m_host->editorOpened, 0);
    // All three products are still stored.
    EXPECT_EQ(column(u"select count(*) from p_prod"_s), QStringList({u"3"_s}));
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(MainWindowTest, DeleteButtonAsksThroughTheQuestionDialog)
{
    T_pb& w = open({1, 2});
    ASSERT_TRUE(w.products().locateId(2));
    tv::test::ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [](tv::test::ModalWindow& dialog) {
        EXPECT_EQ(dialog.text(u"Label1"_s), u"Usunąć rekord Śruba"_s);
        // XiButton2 refuses the deletion, so the list stays.
        dialog.click(u"XiButton2"_s);
    });
    control<QPushButton>(u"XiButtonDelete"_s)->click();
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s, u"Wałek"_s}));
    // XiButton1 confirms: Śruba is deleted and a log entry names it.
    driver.expect(u"Ttaknie1"_s, [](tv::test::ModalWindow& dialog) { dialog.click(u"XiButton1"_s); });
    control<QPushButton>(u"XiButtonDelete"_s)->click();
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
    EXPECT_EQ(column(u"select ev from log1"_s), QStringList({u"Kasowanie produktu Śruba"_s}));
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(MainWindowTest, FilterPanelCaptionButtonPicksAndRereads)
{
    T_pb& w = open({1, 2});
    QList<int> asked;
    // Records which box asked and sets the department to "dział b" with id 4.
    m_host->chooseFilterWith = [&](tv::records::TMultiFiltr* box, int which) {
        asked.append(which);
        box->SetValue(u"dział b"_s, 4);
    };
    auto* department = control<tv::records::TMultiFiltr>(u"MultiFiltr3"_s);
    // B1 of the third filter box asks the host with 2.
    QTest::mouseClick(department->findChild<QWidget*>(u"B1"_s), Qt::LeftButton);
    EXPECT_EQ(asked, QList<int>({2}));
    EXPECT_EQ(department->id(), 4);
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s}));
}

TEST_F(MainWindowTest, ADeleteTheDatabaseRefusesIsShownAndTheWindowGoesOn)
{
    T_pb& w = open({1, 2});
    ASSERT_TRUE(w.products().locateId(2));
    // Without the procedure the delete fails in the database.
    m_db->exec(u"drop procedure kasuj_prod"_s);
    QString shown;
    tv::test::ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [](tv::test::ModalWindow& dialog) { dialog.click(u"XiButton1"_s); });
    driver.expect(u"Tok1"_s, [&shown](tv::test::ModalWindow& box) {
        shown = box.text(u"Label1"_s);
        box.click(u"XiButton1"_s);
    });
    control<QPushButton>(u"XiButtonDelete"_s)->click();
    // The database's own message follows a fixed heading and names the missing procedure.
    EXPECT_TRUE(shown.startsWith(u"Operacja na bazie danych nie powiodła się:\n\n"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"KASUJ_PROD"_s)) << shown.toStdString();
    // The failed delete leaves the list and the log unchanged.
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s, u"Wałek"_s}));
    EXPECT_TRUE(column(u"select ev from log1"_s).isEmpty());
    control<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(4); // the window still re-reads its list
    EXPECT_TRUE(w.products().sql().endsWith(u"order by upper(SYM1 )"_s));
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// Closing ends the list's transaction; when the database refuses the commit
// the user is told and the window closes all the same.
TEST_F(MainWindowTest, ClosingShowsARefusedCommitAndStillCloses)
{
    // An exception the commit trigger raises.
    m_db->exec(u"create exception zamkniecie_odrzucone 'zatwierdzenie odrzucone'"_s);
    // Every commit fails while this session's ODRZUC value is '1'.
    m_db->exec(u"create trigger odrzuc_zatwierdzenie on transaction commit as begin "
               u"if (rdb$get_context('USER_SESSION', 'ODRZUC') = '1') then exception zamkniecie_odrzucone; "
               u"end"_s);
    T_pb& w = open({1, 2});
    w.show();
    ASSERT_TRUE(w.products().transaction().isActive());
    // Sets the session value through the fixture's own query and transaction.
    const auto refuseCommits = [this](const QString& value) {
        m_query->beginFresh(u"select rdb$set_context('USER_SESSION', 'ODRZUC', "_s + value +
                            u") from rdb$database"_s);
        m_query->exec();
        m_transaction->rollback(); // session variables outlive their transaction
    };
    // Sort index 3, so the check after the close shows the settings were written though the commit
    // was refused.
    control<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(3);
    // From here on the window's commit on close is refused.
    refuseCommits(u"'1'"_s);
    QString shown;
    tv::test::ModalDriver driver;
    driver.expect(u"Tok1"_s, [&shown](tv::test::ModalWindow& box) {
        shown = box.text(u"Label1"_s);
        box.click(u"XiButton1"_s);
    });
    // The refusal is shown in a message window, and the window still closes.
    w.close();
    // Commits work again for the tear-down.
    refuseCommits(u"null"_s);
    EXPECT_TRUE(shown.contains(u"zatwierdzenie odrzucone"_s)) << shown.toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(m_services->Config.LayoutIni.readInteger(u"up"_s, u"combo1"_s, -1), 3);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

namespace {

// The window as the user has it: shown and active, so that its shortcuts work.
void showActive(T_pb& w)
{
    w.show();
    w.activateWindow();
    // ASSERT stops only this helper; the test goes on past a failed wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

TEST_F(MainWindowTest, F4StartsTheQuickSearchAfterTheSortListWasUsed)
{
    T_pb& w = open({1, 2});
    showActive(w);
    auto* sortList = control<QComboBox>(u"ComboBox1"_s);
    sortList->setFocus();
    // Down moves the sort list to index 1 and re-sorts.
    QTest::keyClick(sortList, Qt::Key_Down);
    ASSERT_EQ(sortList->currentIndex(), 1);
    m_host->code = u"k2"_s;
    // QComboBox itself opens its drop-down on F4, so the window must take the key first.
    QTest::keyClick(sortList, Qt::Key_F4);
    EXPECT_FALSE(sortList->view()->isVisible()) << "the drop-down opened instead";
    EXPECT_TRUE(w.indicatorOn());
    EXPECT_EQ(names(w.products()), QStringList({u"Wałek"_s}));
}

TEST_F(MainWindowTest, ClearFiltersTakesItsOwnColoursBackWhenDisabled)
{
    T_pb& w = open({1, 2});
    auto* clear = control<tv::look::XiButton>(u"XiButtonClearFilters"_s);
    // The colour set it has while disabled, kept for comparison.
    const QString idle = clear->colourSetName();
    m_host->code = u"k2"_s;
    w.quickSearch();
    EXPECT_TRUE(clear->isEnabled());
    // While enabled it uses its own colour set, "csNeoRose".
    EXPECT_EQ(clear->colourSetName(), u"csNeoRose"_s);
    clear->click();
    EXPECT_FALSE(clear->isEnabled());
    // Disabled again, it goes back to the colour set it started with.
    EXPECT_EQ(clear->colourSetName(), idle);
}

// Tab leaves the list; Enter and a double click edit, Insert adds, Delete
// asks, all only in edit mode and with the rights for them.
TEST_F(MainWindowTest, KeyboardRouteThroughTheProductCommands)
{
    T_pb& w = open({1, 2});
    showActive(w);
    auto* grid = control<QTableView>(u"XDBGrid1"_s);
    grid->setFocus();
    // QTableView by default uses Tab to move between cells; here Tab must leave the grid.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Tab stayed in the list";

    grid->setFocus();
    // Return edits the current product.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(m_host->editorOpened, 1);
    // Centre of the first row's first cell, for the double clicks.
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(m_host->editorOpened, 2);
    // Insert adds a product through the same editor.
    QTest::keyClick(grid, Qt::Key_Insert);
    EXPECT_EQ(m_host->editorOpened, 3);

    ASSERT_TRUE(w.products().locateId(2));
    tv::test::ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [](tv::test::ModalWindow& dialog) {
        EXPECT_EQ(dialog.text(u"Label1"_s), u"Usunąć rekord Śruba"_s);
        dialog.click(u"XiButton2"_s);
    });
    // Delete asks, and the step's XiButton2 refuses it; done confirms the question came.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(driver.done());

    // Edit mode off: the keys leave the products alone.
    control<tv::look::XiButton>(u"XiButton8"_s)->click();
    ASSERT_FALSE(w.editMode());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Insert);
    // None of the three reaches the editor, so the count stays at 3.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(m_host->editorOpened, 3);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(MainWindowTest, KeysDoNothingWithoutTheRights)
{
    T_pb& w = open({3, 4, 5, 6, 7, 8, 9});
    showActive(w);
    auto* grid = control<QTableView>(u"XDBGrid1"_s);
    grid->setFocus();
    // A driver with no steps: any window that opened would be counted as forced closed.
    tv::test::ModalDriver driver; // no question, no refusal
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Insert, Qt::Key_Delete})
        QTest::keyClick(grid, key);
    EXPECT_EQ(m_host->editorOpened, 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(names(w.products()), QStringList({u"Śruba"_s, u"Wałek"_s}));
}

TEST_F(MainWindowTest, StatusLineSaysAQuickSearchFoundNothingUntilTheNextRead)
{
    T_pb& w = open({1, 2});
    const auto* line = control<QLabel>(u"StatusLine"_s);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().isEmpty());
    // A code no product has, so the list is empty.
    m_host->code = u"zzz"_s;
    w.quickSearch();
    EXPECT_TRUE(w.products().isEmpty());
    EXPECT_EQ(line->text(), u"Szybkie szukanie: brak produktów dla „zzz”."_s);
    // Esc ends the search and clears the status line.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(line->text().isEmpty());
    m_host->code = u"k2"_s;
    w.quickSearch();
    EXPECT_TRUE(line->text().isEmpty()) << "found: nothing to say";
}

TEST_F(MainWindowTest, GridStartsReadableAndFillsItsWidth)
{
    T_pb& w = open({1, 2});
    w.resize(1200, 700);
    showActive(w);
    auto* grid = control<QTableView>(u"XDBGrid1"_s);
    QHeaderView* header = grid->horizontalHeader();
    // The first column starts at least 36 average characters wide, and the columns together fill
    // the viewport.
    EXPECT_GE(header->sectionSize(0), QFontMetrics(header->font()).averageCharWidth() * 36);
    EXPECT_EQ(header->length(), grid->viewport()->width());
    // Both title rows hold a whole line of the titles' font.
    EXPECT_GE(header->height(), 2 * QFontMetrics(header->font()).height());
}

TEST_F(MainWindowTest, ColumnWidthsAreKeptForEachUser)
{
    // Widths are kept per user id, so this user's change is made first.
    m_services->Users.UserId = 7;
    T_pb& first = open({1, 2});
    first.resize(1200, 700);
    showActive(first);
    QHeaderView* header = control<QTableView>(u"XDBGrid1"_s)->horizontalHeader();
    const int start = header->sectionSize(1);
    // Column 1 is widened by 57 pixels; closing the window keeps the width for user 7.
    header->resizeSection(1, start + 57);
    first.close();

    // Opens a new window for the user and reads column 1's width from it.
    const auto widthFor = [this](int userId) {
        m_services->Users.UserId = userId;
        T_pb& w = open({1, 2});
        w.resize(1200, 700);
        w.show();
        return control<QTableView>(u"XDBGrid1"_s)->horizontalHeader()->sectionSize(1);
    };
    EXPECT_EQ(widthFor(7), start + 57);
    // User 8 has no saved widths and gets the start width.
    EXPECT_EQ(widthFor(8), start) << "another user keeps the start widths";
}
