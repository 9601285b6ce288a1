/*
 * Drives the main product window, with the program's real browser host, through its filter box,
 * find box and the station's preset filters over three stored products. SetUp stores the products
 * once the shared fixture is up. open grants the rights, then builds the host and the window and
 * prepares and activates it in that order. Each test then works the window's controls and checks
 * the grid's row count, the current product and the tooltips. Modal boxes are answered by a
 * ModalDriver step set up before the click that opens them; the non-modal find box is reached
 * through the services' filter object.
 */
#include "BrowserFixture.h"
#include "FakePointerService.h"
#include "ModalDriver.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "filter/TMultiFiltr.h"
#include "filter/TZR_Filtry_Findbox1.h"
#include "look/XiButton.h"
#include "multiedit/TMultiEdit.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using tv::app::T_pb;
using tv::test::ModalWindow;

namespace {

// The main window with the program's own host: "Filtruj", "Usuń filtry",
// "Szukaj" and the station's preset filters on a real list.
class FilterFindWindowTest : public tv::test::BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // A skipped or failed base set-up leaves no database, so no rows are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Values follow the fixture's order: id, name, group 1, group 2, department, symbol 1,
        // symbol 2, code 1, code 2.
        insert({1, u"Wałek"_s, u"Łożyska"_s, u"G2a"_s, u"Dział A"_s, u"S1"_s, u"S2"_s, u"K1"_s, u"K2"_s});
        insert({2, u"Śruba"_s, u"Inne"_s, u"G2b"_s, u"Dział B"_s, u"T1"_s, u"T2"_s, u"L1"_s, u"L2"_s});
        // Its name also contains "WAŁ"; only its symbol 1 "W1" keeps it out of the filter test's
        // result, and its department "Dział B" puts it in the preset test's result.
        insert({3, u"Wałek długi"_s, u"Inne"_s, u"G2b"_s, u"Dział B"_s, u"W1"_s, u"W2"_s, u"M1"_s, u"M2"_s});
    }
    void TearDown() override
    {
        // The window was built on the fixture's connection and query, so it is destroyed before
        // the base tear-down runs.
        m_window.reset();
        BrowserTest::TearDown();
    }

    // Rights are granted before the window exists, so prepare and FormActivate see them; the host
    // is set before either runs.
    T_pb& open(std::initializer_list<int> permissions)
    {
        grant(permissions);
        m_host = std::make_unique<tv::app::ProgramBrowserHost>(*m_services);
        m_window = std::make_unique<T_pb>(*m_services, m_db->connection(), *m_query);
        m_window->setHost(m_host.get());
        m_window->prepare(m_services->Users);
        m_window->FormActivate();
        return *m_window;
    }

    // Qt's findChild gives nullptr for a name no child has.
    template <typename T> T* control(const QString& name) { return m_window->findChild<T*>(name); }
    int rows() { return control<QTableView>(u"XDBGrid1"_s)->model()->rowCount(); }
    // Name of the product dataset's current record, which the grid and the find box move.
    QString currentName() { return m_window->products().asString(u"NAZWA"_s); }

    tv::test::FakePointerService m_pointer;
    std::unique_ptr<tv::app::ProgramBrowserHost> m_host;
    std::unique_ptr<T_pb> m_window;
};

} // namespace

// "Filtruj" opens the filter box over the list's seven columns; its filter
// narrows the grid and "Usuń filtry" brings every product back.
TEST_F(FilterFindWindowTest, FilterBoxNarrowsTheListAndUsunFiltryClearsIt)
{
    open({1, 2});
    ASSERT_EQ(rows(), 3);
    tv::test::ModalDriver driver;
    driver.expect(u"TZR_Filtry_Filtrbox1"_s, [](ModalWindow& w) {
        auto* column = w.find<QComboBox>(u"ComboBox2"_s);
        QStringList captions;
        for (int i = 0; i < column->count(); ++i)
            captions.append(column->itemText(i));
        EXPECT_EQ(captions, (QStringList{u"Nazwa"_s, u"Opis"_s, u"Grupa 1"_s, u"Grupa 2"_s,
                                         u"Dział / Wydział"_s, u"Symbol 1"_s, u"Symbol 2"_s}));
        // Comparison and second-column choices; the tooltip checked below shows what they came to.
        w.find<QComboBox>(u"ComboBox3"_s)->setCurrentIndex(2);
        tv::test::typeText(w.find<tv::records::TMultiEdit>(u"MultiEdit1"_s)->edit(), u"WAŁ"_s);
        w.find<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(2);
        // Index 5 of the column list checked above is "Symbol 1", the column the tooltip names for
        // the second condition.
        w.find<QComboBox>(u"ComboBox5"_s)->setCurrentIndex(5);
        w.find<QComboBox>(u"ComboBox6"_s)->setCurrentIndex(0);
        tv::test::typeText(w.find<tv::records::TMultiEdit>(u"MultiEdit2"_s)->edit(), u"w1"_s);
        w.click(u"XiButton1"_s);
        w.click(u"XiButton3"_s);
    });
    // The driver step is already waiting, because this click opens the modal filter box and
    // returns only after it closes.
    QTest::mouseClick(control<QAbstractButton>(u"XiButtonFilter"_s), Qt::LeftButton);
    // Both Wałek names contain "WAŁ" regardless of case, and Wałek długi's symbol 1 "W1" equals
    // "w1" regardless of case, so the NOT removes it and Wałek alone is left.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(currentName(), u"Wałek"_s);
    auto* clear = control<tv::look::XiButton>(u"XiButtonClearFilters"_s);
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_EQ(control<QWidget>(u"XiButtonFilter"_s)->toolTip(),
              u" = [ Nazwa Zawiera \"WAŁ\" ]\n\rI NIE [ Symbol 1 Równy \"w1\" ]"_s);

    // Clearing removes every filter, which brings back all three rows, disables the button and
    // empties the tooltip.
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(control<QWidget>(u"XiButtonFilter"_s)->toolTip().isEmpty());
}

// "Szukaj" shows the find box over the list without blocking it; the grid
// follows the found product.
TEST_F(FilterFindWindowTest, FindBoxMovesTheGrid)
{
    open({1, 2});
    QTest::mouseClick(control<QAbstractButton>(u"XiButtonFind"_s), Qt::LeftButton);
    tv::records::TZR_Filtry_Findbox1* box = m_services->Filters.findBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // Non-modal, so the list can still be used while the box is open.
    EXPECT_FALSE(box->isModal());
    box->findChild<QAbstractButton*>(u"RadioButton3"_s)->click();
    box->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"ŚRUB"_s);
    // A known start for the search: the first record.
    m_window->products().first();
    QTest::mouseClick(box->findChild<QAbstractButton*>(u"XiButton3"_s), Qt::LeftButton);
    EXPECT_EQ(currentName(), u"Śruba"_s);
    // The grid's current row follows the dataset's record number.
    EXPECT_EQ(control<QTableView>(u"XDBGrid1"_s)->currentIndex().row(), m_window->products().recNo());
    box->close();
    // Closing the box keeps the phrase in the layout settings under the "fbx1_11" group.
    EXPECT_EQ(m_services->Config.LayoutIni.readString(u"fbx1_11"_s, u"fraza"_s), u"ŚRUB"_s);
}

// The main window runs modally: the find box it opens must be its own window,
// or the modal main window blocks the box's keys, mouse and activation.
TEST_F(FilterFindWindowTest, FindBoxIsNotBlockedByTheModalMainWindow)
{
    T_pb& w = open({1, 2});
    // The modal state a running program's main window is in.
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(QGuiApplication::modalWindow(), w.windowHandle());
    QTest::mouseClick(control<QAbstractButton>(u"XiButtonFind"_s), Qt::LeftButton);
    tv::records::TZR_Filtry_Findbox1* box = m_services->Filters.findBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    // What exempts a window from an application-modal window's block.
    EXPECT_TRUE(w.windowHandle()->isAncestorOf(box->windowHandle(), QWindow::IncludeTransients));
    box->findChild<QAbstractButton*>(u"RadioButton2"_s)->click();
    box->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"śrub"_s);
    w.products().first();
    auto* next = box->findChild<QWidget*>(u"XiButton3"_s);
    // The click goes to the box's window rather than to the button's widget, so it takes the path
    // on which Qt blocks windows under a modal one; the button's centre is mapped into the box's
    // coordinates for that.
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, next->mapTo(box, next->rect().center()));
    EXPECT_EQ(currentName(), u"Śruba"_s);
    box->close();
    w.hide();
}

// A preset filter of mode 2 starts set and cannot be changed by the user,
// neither by its buttons nor by the grid's menu; mode 1 can.
TEST_F(FilterFindWindowTest, LockedPresetFilterCannotBeChanged)
{
    auto& station = m_services->Config.StationIni;
    station.writeString(u"set"_s, u"g1"_s, u"łożyska"_s);
    // Mode 2 on group 1 both sets the filter and locks it.
    station.writeInteger(u"set"_s, u"fg1"_s, 2);
    station.writeString(u"set"_s, u"d"_s, u"Dział B"_s);
    // Mode 1 sets the department filter but leaves it open to change.
    station.writeInteger(u"set"_s, u"fd"_s, 1);
    station.writeBool(u"set"_s, u"z3"_s, true);
    T_pb& w = open({1, 2});
    auto* group1 = control<tv::records::TMultiFiltr>(u"MultiFiltr1"_s);
    auto* department = control<tv::records::TMultiFiltr>(u"MultiFiltr3"_s);
    EXPECT_EQ(group1->text(), u"łożyska"_s);
    EXPECT_TRUE(group1->locked());
    EXPECT_FALSE(group1->findChild<QWidget*>(u"B1"_s)->isEnabled());
    EXPECT_FALSE(group1->findChild<QWidget*>(u"B2"_s)->isEnabled());
    // The only Łożyska product, Wałek, is in Dział A.
    EXPECT_EQ(rows(), 0) << "Łożyska in Dział B: none";
    EXPECT_FALSE(control<QTabWidget>(u"PageControl1"_s)->isTabVisible(4));

    // Every action of the grid's menu is fired, the filter-by-current-value ones included.
    for (QAction* action : w.gridMenu()->actions())
        action->trigger();
    EXPECT_EQ(group1->text(), u"łożyska"_s) << "the grid's menu leaves a locked filter alone";

    EXPECT_FALSE(department->locked());
    // B2 clears the department filter, leaving only the locked group 1 filter, which matches
    // Wałek.
    QTest::mouseClick(department->findChild<QWidget*>(u"B2"_s), Qt::LeftButton);
    EXPECT_FALSE(department->HasValue());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(currentName(), u"Wałek"_s);
}
