// The program's three record descriptions in the real record editor: the
// captions and units the user sees beside each input, and the column that
// keeps what is typed there.
#include "data/RecordDescriptions.h"

#include "ModalDriver.h"
#include "RecordEditFixture.h"
#include "multiedit/TMultiEdit.h"
#include "recordedit/TZR_FO.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::TMultiEdit;
using tv::records::TZR_FO;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Object names of the record editor window and of the message box that reports empty required
// fields.
const QString Editor = u"ZR_FO_RecordEdit1"_s;
const QString OkBox = u"Tok1"_s;

// One input as the user meets it: its caption, the unit shown right of it,
// what is typed, and the column that must keep it.
struct Entry
{
    const char16_t* caption;
    const char16_t* unit;
    const char16_t* typed;
    const char16_t* column;
};

// The widget's rectangle in the window's coordinates, so captions and inputs inside different
// parent panels can be compared.
QRect placeIn(const QWidget* window, const QWidget* widget)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// The visible input on the same line as the caption, right of it.
TMultiEdit* inputBeside(ModalWindow& w, const QString& caption)
{
    QWidget* window = w.widget();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text() != caption)
            continue;
        const QRect at = placeIn(window, label);
        for (TMultiEdit* input : window->findChildren<TMultiEdit*>()) {
            const QRect r = placeIn(window, input);
            // An input counts as beside the caption if it starts at or right of the caption's
            // right edge and its vertical span holds the caption's centre line; the first match in
            // child order wins. For example, a caption centred at y=40 matches an input spanning
            // 30 to 50.
            if (input->isVisible() && r.left() >= at.right() && r.top() <= at.center().y() &&
                at.center().y() <= r.bottom())
                return input;
        }
    }
    // w.fail reports the missing caption, and the nullptr lets callers stop.
    w.fail(u"no input beside '"_s + caption + u"'"_s);
    return nullptr;
}

// The visible text right of an input on its line (its unit), or nothing.
QString unitOf(ModalWindow& w, const TMultiEdit* input)
{
    QWidget* window = w.widget();
    const QRect r = placeIn(window, input);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QRect at = placeIn(window, label);
        // The same line test as inputBeside, mirrored: the label must start right of the input and
        // its centre must lie in the input's span; only the first such label is returned.
        if (label->isVisible() && at.left() >= r.right() && r.top() <= at.center().y() &&
            at.center().y() <= r.bottom())
            return label->text();
    }
    // Empty when nothing stands right of the input, which is what entries with an empty unit
    // expect.
    return {};
}

void typeInto(TMultiEdit* input, const QString& text)
{
    // Focus and select-all come first so the typed text replaces any value already in the input
    // instead of adding to it.
    input->edit()->setFocus(Qt::OtherFocusReason);
    input->edit()->selectAll();
    tv::test::typeText(input->edit(), text);
}

// Types every entry beside its caption, checking the unit shown with it.
void fill(ModalWindow& w, const std::vector<Entry>& entries)
{
    for (const Entry& e : entries) {
        const QString caption = QString::fromUtf16(e.caption);
        TMultiEdit* input = inputBeside(w, caption);
        // A missing input has already failed the test, so the remaining entries are not typed.
        if (!input)
            return;
        EXPECT_EQ(unitOf(w, input), QString::fromUtf16(e.unit)) << caption.toStdString();
        typeInto(input, QString::fromUtf16(e.typed));
    }
}

class RecordDescriptions : public tv::test::RecordEditFixture
{
protected:
    // Reads the entry's column from the table without a filter; the tests call it only after
    // checking that the table holds exactly one row.
    QString stored(const QString& table, const Entry& e)
    {
        return scalar(u"select "_s + QString::fromUtf16(e.column) + u" from "_s + table).toString();
    }

    TZR_FO& fo = m_services.RecordForm;
};

TEST_F(RecordDescriptions, Product)
{
    const std::vector<Entry> entries{
        {u"Nazwa", u"", u"Pokrywa żółta", u"nazwa"},
        {u"Opis", u"", u"PP, dwa gniazda", u"opis"},
        {u"Grupa 1", u"", u"Wtryski", u"grupa1"},
        {u"Grupa 2", u"", u"Pokrywy", u"grupa2"},
        {u"Dział / Wydział", u"", u"Narzędziownia", u"dzial"},
        {u"Symbol 1", u"", u"PK-01", u"sym1"},
        {u"Symbol 2", u"", u"PK-01/B", u"sym2"},
        {u"KOD 1", u"np. kod kreskowy", u"5901234123457", u"bkod1"},
        {u"KOD 2", u"np. kod kreskowy", u"5901234123464", u"bkod2"},
    };
    auto& products = open(u"p_prod"_s);
    tv::app::RecordDescriptions::RE_Produkt(fo);
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        // Saving at once with every field empty must be refused: the OkBox expectation answers the
        // message, and the count shows nothing was written.
        w.click(u"XiButton1"_s); // the name is required
        EXPECT_EQ(count(u"p_prod"_s), 0);
        fill(w, entries);
        // The archive input toggles from Nie to Tak on its button; the final check expects it
        // stored as 1 in archiwum.
        if (TMultiEdit* archive = inputBeside(w, u"Archiwalny "_s)) {
            EXPECT_EQ(archive->text(), u"Nie"_s);
            archive->button()->click();
            EXPECT_EQ(archive->text(), u"Tak"_s);
        }
        w.click(u"XiButton1"_s);
    });
    // Expected once, for the first empty save; the second save goes through because the name is
    // then filled.
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Oznaczone pola nie mogą być puste!  "_s);
        w.click(u"XiButton1"_s);
    });
    // ModeAdd inserts a new row; RecordEdit returns only after the editor driven above has closed.
    ASSERT_TRUE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    EXPECT_EQ(driver.forcedCloses(), 0);

    ASSERT_EQ(count(u"p_prod"_s), 1);
    for (const Entry& e : entries)
        EXPECT_EQ(stored(u"p_prod"_s, e), QString::fromUtf16(e.typed))
            << QString::fromUtf16(e.column).toStdString();
    EXPECT_EQ(scalar(u"select archiwum from p_prod"_s).toInt(), 1);
}

TEST_F(RecordDescriptions, Comment)
{
    addProduct(12, u"Kubek"_s);
    // ParentId links the new comment to product 12, which the id_p check below confirms.
    m_services.ParentId = 12;
    const Entry title{u"Tytuł notatki", u"", u"Wymiana gniazda", u"nazwa"};
    auto& comments = open(u"P_COMMENT"_s);
    tv::app::RecordDescriptions::RE_Comment(fo);
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        EXPECT_EQ(w.text(u"HeaderLine1"_s), u"Komentarze i uwagi"_s);
        fill(w, {title});
        // The memo is the text box in the panel of its caption.
        QPlainTextEdit* memo = nullptr;
        // The memo's caption and its text box share a parent panel, so the box is found under the
        // caption's parent rather than by position.
        for (const QLabel* label : w.widget()->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == u"Komentarz"_s)
                memo = label->parentWidget()->findChild<QPlainTextEdit*>();
        ASSERT_NE(memo, nullptr) << "no text box under the caption 'Komentarz'";
        memo->setPlainText(u"Forma po regeneracji,\nnowe gniazdo nr 4"_s);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(comments, TZR_FO::ModeAdd));
    EXPECT_EQ(driver.forcedCloses(), 0);

    ASSERT_EQ(count(u"P_COMMENT"_s), 1);
    EXPECT_EQ(stored(u"P_COMMENT"_s, title), u"Wymiana gniazda"_s);
    EXPECT_EQ(scalar(u"select komentarz from P_COMMENT"_s).toString(),
              u"Forma po regeneracji,\nnowe gniazdo nr 4"_s);
    EXPECT_EQ(scalar(u"select id_p from P_COMMENT"_s).toInt(), 12) << "the comment belongs to its product";
}

TEST_F(RecordDescriptions, Metric)
{
    const std::vector<Entry> entries{
        {u"Opis \\ Uwagi", u"", u"po regeneracji", u"g_opis"},
        {u"Wzorzec(opis) numeru zlecenia", u"", u"ZL/2006/####", u"g_zopis"},
        {u"Symbol / numer narzędzia", u"", u"F-12", u"g_tool"},
        {u"OCC", u"sec.", u"42", u"g_occ"},
        {u"OW", u"szt/h", u"120", u"g_owyd"},
        {u"Gniazdo", u"szt./cykl", u"2.5", u"G_G"},
        {u"Opakowanie zbiorcze", u"", u"50", u"G_PAKIET"},
        {u"Waga produktu", u"g", u"12.75", u"G_GRAM"},
        {u"Sugerowana ilosć zamówiona", u"szt", u"1000", u"g_zam"},
        {u"Optymalna ilość gniazd", u"", u"4", u"g_og"},
        {u"Optymalny czas przezbrajania", u"min.", u"30", u"g_cp"},
        {u"Optymalny czas ustawiania", u"min.", u"15", u"g_cu"},
    };
    addProduct(5, u"Kubek"_s);
    auto& products = open(u"p_prod"_s);
    // Edit mode works on the current row, so product 5 must be located before the editor opens.
    ASSERT_TRUE(products.locateId(5));
    tv::app::RecordDescriptions::RE_Metryka(fo);
    QStringList choices;
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        EXPECT_EQ(w.text(u"HeaderLine1"_s), u"Metryka produktu "_s);
        fill(w, entries);
        if (TMultiEdit* name = inputBeside(w, u"Jako nazwę produktu użyj"_s)) {
            // Steps through the first three choices to record their text, then leaves the second
            // one selected, so g_x should hold its index, 1.
            for (int i = 0; i < 3; ++i) {
                name->SetIndex(i);
                choices.append(name->text());
            }
            name->SetIndex(1);
        }
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(products, TZR_FO::ModeEdit));
    EXPECT_EQ(driver.forcedCloses(), 0);

    EXPECT_EQ(choices, QStringList({u"Nazwa"_s, u"Symbol1"_s, u"Symbol2"_s}));
    EXPECT_EQ(scalar(u"select g_x from p_prod"_s).toInt(), 1) << "the position of the chosen item";
    for (const Entry& e : entries) {
        const QString typed = QString::fromUtf16(e.typed);
        bool number = false;
        // Entries that parse as numbers are compared as doubles, because a numeric column may
        // return 2.5 or 12.75 as text that differs from what was typed; other entries are compared
        // exactly as typed.
        const double value = typed.toDouble(&number);
        if (number) {
            EXPECT_DOUBLE_EQ(stored(u"p_prod"_s, e).toDouble(), value) << typed.toStdString();
        } else {
            EXPECT_EQ(stored(u"p_prod"_s, e), typed);
        }
    }
}

} // namespace
