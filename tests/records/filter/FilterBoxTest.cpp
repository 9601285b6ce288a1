/*
 * Runs the filter box and its parser against the fixture's product table. A FilterRequest holds a
 * negation, a first condition, a join and a second condition; FilterParser::parsuj turns it into
 * an expression, which the dataset applies as its filter. The tests cover each operator and join
 * on the real rows, the expression built from the box's controls, typed text that must match only
 * as text, and the path through TZR_Filtry::OpenFilterBox. ModalDriver answers the box and message
 * windows, and results are read through the fixture's shown list.
 */
#include "FakePointerService.h"
#include "FilterDbFixture.h"
#include "ModalDriver.h"
#include "filter/FilterParser.h"
#include "filter/TZR_Filtry.h"
#include "filter/TZR_Filtry_Filtrbox1.h"
#include "look/XiButton.h"
#include "multiedit/TMultiEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using tv::records::FilterCondition;
using tv::records::FilterParser;
using tv::records::FilterRequest;
using tv::records::TMultiEdit;
using tv::records::TZR_Filtry;
using tv::records::TZR_Filtry_Filtrbox1;
using tv::test::ModalWindow;

namespace {

class FilterBoxTest : public tv::test::FilterDbTest
{
protected:
    // Applies the box's expression as the list's filter.
    QStringList filtered(const FilterRequest& request)
    {
        QString error;
        // The parsed expression is set as the dataset's filter and switched on; if the dataset
        // rejects it, the check fails with the dataset's error.
        EXPECT_TRUE(m_dataset->setFilter(FilterParser::parsuj(columns(), request), &error))
            << error.toStdString();
        m_dataset->setFiltered(true);
        return shown();
    }

    // Sets one row of a built box as the user would.
    static void setRow(TZR_Filtry_Filtrbox1& box, int row, int column, int op, const QString& text)
    {
        // Row 0 uses ComboBox2, ComboBox3 and MultiEdit1, and row 1 uses ComboBox5, ComboBox6 and
        // MultiEdit2; the first combo picks the column and the second the operator.
        box.findChild<QComboBox*>(row == 0 ? u"ComboBox2"_s : u"ComboBox5"_s)->setCurrentIndex(column);
        box.findChild<QComboBox*>(row == 0 ? u"ComboBox3"_s : u"ComboBox6"_s)->setCurrentIndex(op);
        auto* input = box.findChild<TMultiEdit*>(row == 0 ? u"MultiEdit1"_s : u"MultiEdit2"_s);
        // Cleared first, so the typed text replaces what the field already shows instead of adding
        // to it.
        input->edit()->clear();
        tv::test::typeText(input->edit(), text);
    }

    QStringList all() const
    {
        QStringList names;
        for (const auto& p : products())
            names.append(p.nazwa);
        std::sort(names.begin(), names.end());
        return names;
    }
};

FilterCondition text(int op, const QString& value)
{
    // A condition on column 0 with text only; both numeric values stay zero.
    return FilterCondition{0, op, value, 0, 0};
}

} // namespace

// Each type, operator, join and the negation narrow the real list as the
// expression says; Polish letters compare upper-cased.
TEST_F(FilterBoxTest, ExpressionsNarrowTheList)
{
    const FilterCondition none;
    struct Case
    {
        const char* what;
        FilterRequest request;
        QStringList names;
    };
    // Conditions read as column, operator, text, integer value and float value; requests read as
    // negation, first condition, join index and second condition.
    const std::vector<Case> cases = {
        {"Zawiera, Polish letters", {false, text(2, u"ŻÓŁTY"_s), 0, none}, {u"żółty kubek"_s}},
        {"Równy", {false, text(0, u"wałek"_s), 0, none}, {u"Wałek"_s}},
        {"Zawiera 'kubek'",
         {false, text(2, u"kubek"_s), 0, none},
         {u"Kubek biały"_s, u"kubek"_s, u"żółty kubek"_s}},
        {"integer > and <",
         {false, {1, 1, u"15"_s, 15, 0}, 1, {1, 2, u"35"_s, 35, 0}},
         {u"O'Brien"_s, u"Wałek"_s}},
        {"float =", {false, {2, 0, u"1.50"_s, 0, 1.5}, 0, none}, {u"żółty kubek"_s}},
        {"float <>, I NIE", {false, {2, 3, u"3"_s, 0, 3}, 2, text(1, u"Wałek"_s)}, {u"Wałek"_s}},
        {"Albo", {false, text(0, u"ab"_s), 3, {1, 0, u"10"_s, 10, 0}}, {u"ab"_s, u"żółty kubek"_s}},
        {"Albo NIE",
         {false, {1, 1, u"85"_s, 85, 0}, 4, {1, 1, u"15"_s, 15, 0}},
         {u"ab"_s, u"kubek"_s, u"żółty kubek"_s}},
        {"negation", {true, {1, 1, u"15"_s, 15, 0}, 0, none}, {u"żółty kubek"_s}},
        {"quote", {false, text(0, u"o'brien"_s), 0, none}, {u"O'Brien"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filtered(c.request), c.names) << c.what;
}

// The example of the box: "Zawiera" abc on nazwa without a join.
TEST_F(FilterBoxTest, ContainsWithoutJoinGivesOneCondition)
{
    tv::test::FakePointerService pointer;
    TZR_Filtry_Filtrbox1 box(columns(), *m_dataset);
    box.buduj();
    setRow(box, 0, 0, 2, u"abc"_s);
    // A single condition compares the upper-cased column with the upper-cased text wrapped in %,
    // and join index 2 puts ") and not (" before the second condition.
    EXPECT_EQ(FilterParser::parsuj(columns(), box.request()), u"(upper(nazwa) LIKE '%ABC%') "_s);
    box.findChild<QComboBox*>(u"ComboBox4"_s)->setCurrentIndex(2);
    EXPECT_TRUE(FilterParser::parsuj(columns(), box.request()).contains(u") and not (upper(nazwa)"_s));
}

// Typed text never changes the expression: quotes, wildcards and SQL
// fragments in either value field match only themselves.
TEST_F(FilterBoxTest, HostileTextMatchesOnlyAsText)
{
    tv::test::FakePointerService pointer;
    const std::vector<std::pair<QString, QStringList>> cases = {
        {kQuote, {kQuote}}, {u"%"_s, {u"50% rabat"_s}}, {u"_"_s, {u"a_b"_s, kDrop}}, {kDrop, {kDrop}}};
    for (const auto& [typed, names] : cases) {
        for (int op : {0, 2}) {
            // Contains (2) expects every name that holds the text, while equals (0) expects a
            // result only when the first of those names is exactly the typed text.
            const QStringList expected = op == 2 ? names : (names.first() == typed ? names : QStringList());
            TZR_Filtry_Filtrbox1 first(columns(), *m_dataset);
            first.buduj();
            setRow(first, 0, 0, op, typed);
            ASSERT_TRUE(first.Filtruj()) << typed.toStdString();
            EXPECT_EQ(shown(), expected) << "first row " << op << " " << typed.toStdString();

            TZR_Filtry_Filtrbox1 second(columns(), *m_dataset);
            second.buduj();
            // In the second box the first row holds a condition on nazwa with "zzz", joined at
            // index 1, and the typed text in row 1 must still give the same rows.
            setRow(second, 0, 0, 1, u"zzz"_s);
            second.findChild<QComboBox*>(u"ComboBox4"_s)->setCurrentIndex(1);
            setRow(second, 1, 0, op, typed);
            ASSERT_TRUE(second.Filtruj()) << typed.toStdString();
            EXPECT_EQ(shown(), expected) << "second row " << op << " " << typed.toStdString();
        }
    }
    m_dataset->setFiltered(false);
    m_dataset->refresh();
    // After the filter is switched off and the list refreshed, every product row is still there,
    // so no typed fragment ran as SQL.
    EXPECT_EQ(m_dataset->rowCount(), int(products().size())) << "the table is untouched";
}

// The user's road: the box opens at the pointer, "Filtruj" filters the list
// and enables "Usuń filtr"; after "zamknij" the filter stays and the
// buttons of the list show it.
TEST_F(FilterBoxTest, FiltrujThenCloseKeepsTheFilter)
{
    tv::test::FakePointerService pointer;
    // The box must open at the pointer's position.
    pointer.warp({40, 30});
    TZR_Filtry filters(*m_config);
    tv::look::XiButton filterButton(u"Filtruj"_s);
    tv::look::XiButton clearButton(u"Usuń filtry"_s);
    clearButton.setEnabled(false);
    tv::test::ModalDriver driver;
    driver.expect(u"TZR_Filtry_Filtrbox1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->pos(), QPoint(40, 30));
        // Usuń filtr starts disabled, and the join starts at Pomiń.
        EXPECT_FALSE(w.find<QWidget>(u"XiButton2"_s)->isEnabled());
        EXPECT_EQ(w.find<QComboBox>(u"ComboBox4"_s)->currentText(), u"Pomiń"_s);
        auto* input = w.find<TMultiEdit>(u"MultiEdit1"_s);
        EXPECT_TRUE(input->button()->isVisible()) << "nazwa has a dictionary";
        w.find<QComboBox>(u"ComboBox3"_s)->setCurrentIndex(2);
        tv::test::typeText(input->edit(), u"ŻÓŁTY"_s);
        w.click(u"XiButton1"_s);
        // After Filtruj the filter is live and Usuń filtr is enabled.
        EXPECT_TRUE(w.find<QWidget>(u"XiButton2"_s)->isEnabled());
        w.find<QComboBox>(u"ComboBox2"_s)->setCurrentIndex(1);
        // Picking column 1 hides the dictionary button, since that column has no dictionary.
        EXPECT_FALSE(w.find<TMultiEdit>(u"MultiEdit1"_s)->button()->isVisible()) << "no dictionary";
        // XiButton3 closes the box and leaves the filter on.
        w.click(u"XiButton3"_s);
    });
    filters.OpenFilterBox(&filterButton, &clearButton, columns(), *m_dataset, false);
    EXPECT_TRUE(m_dataset->isFiltered());
    EXPECT_EQ(shown(), QStringList{u"żółty kubek"_s});
    // The description names the column, operator and text and becomes the filter button's tooltip,
    // and the clear button turns enabled and rose-coloured.
    EXPECT_EQ(filters.FilterDescription, u" = [ Nazwa Zawiera \"ŻÓŁTY\" ]"_s);
    EXPECT_EQ(filterButton.toolTip(), filters.FilterDescription);
    EXPECT_TRUE(clearButton.isEnabled());
    EXPECT_EQ(clearButton.colourSet(), tv::look::ButtonColourSet::csNeoRose);

    // ClearFilter undoes all of this, and the full list comes back.
    filters.ClearFilter(&filterButton, &clearButton, *m_dataset);
    EXPECT_FALSE(m_dataset->isFiltered());
    EXPECT_TRUE(filterButton.toolTip().isEmpty());
    EXPECT_FALSE(clearButton.isEnabled());
    EXPECT_EQ(m_dataset->rowCount(), int(products().size()));
}

// An expression the evaluator rejects is shown with its message; the box
// stays open and the list unfiltered. "Usuń filtr" switches a filter off.
TEST_F(FilterBoxTest, RejectedExpressionKeepsTheBoxOpen)
{
    tv::test::FakePointerService pointer;
    auto broken = columns();
    // Renaming column 0 to a field the table lacks makes the evaluator reject the expression.
    broken.Columns[0] = u"brak_pola"_s;
    TZR_Filtry filters(*m_config);
    // A filter is already in force, so the test can see it survive the rejection and then be
    // switched off by Usuń filtr.
    m_dataset->setFilter(u"g_occ > 50"_s);
    m_dataset->setFiltered(true);
    tv::test::ModalDriver driver;
    driver.expect(u"TZR_Filtry_Filtrbox1"_s, [](ModalWindow& w) {
        tv::test::typeText(w.find<TMultiEdit>(u"MultiEdit1"_s)->edit(), u"x"_s);
        w.click(u"XiButton1"_s);
        // After the rejected Filtruj the box is still visible.
        EXPECT_TRUE(w.widget()->isVisible());
        // Usuń filtr switches the existing filter off and disables itself, and Escape then closes
        // the box.
        w.click(u"XiButton2"_s);
        EXPECT_FALSE(w.find<QWidget>(u"XiButton2"_s)->isEnabled());
        w.key(Qt::Key_Escape);
    });
    // The error window opens while the box is still up, and its text names the missing field.
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"Label1"_s).contains(u"brak_pola"_s)) << w.text(u"Label1"_s).toStdString();
        w.click(u"XiButton1"_s);
    });
    filters.OpenFilterBox(nullptr, nullptr, broken, *m_dataset, false);
    EXPECT_FALSE(m_dataset->isFiltered());
    // The earlier filter text stays on the dataset, only switched off.
    EXPECT_EQ(m_dataset->filter(), u"g_occ > 50"_s) << "the rejected text was not taken";
}
