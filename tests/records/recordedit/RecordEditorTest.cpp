/*
 * Drives the record editor through TZR_FO::RecordEdit and RecordDelete on a test database. A
 * ModalDriver answers each modal window, found by objectName, with the steps queued by expect, in
 * the order the windows appear. The fixture supplies the database and the helpers open, count,
 * scalar and addProduct. Most tests fill the record form from a RecordDescriptions description or
 * by hand, then check the answer, the rows stored and what the window showed. The cases cover
 * adding, editing and cloning; how yes/no and list fields read and store; the order of the input
 * checks; saves the database refuses and characters it cannot store; keys; layout; the field and
 * extra buttons with their hook; the pointer's first position; and deletion.
 */
#include "FakePointerService.h"
#include "ModalDriver.h"
#include "RecordEditFixture.h"
#include "data/RecordDescriptions.h"
#include "multiedit/TMultiEdit.h"
#include "recordedit/TZR_FO_RecordEdit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using tv::app::RecordDescriptions;
using tv::records::TMultiEdit;
using tv::records::TZR_FO;
using tv::records::TZR_FO_RecordEdit1;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Object names of the editor window and of the message box with one OK button. The driver matches
// windows by these names.
const QString Editor = u"ZR_FO_RecordEdit1"_s;
const QString OkBox = u"Tok1"_s;

// Fields are numbered from 1 as in the description. The result is null when the window has no such
// field.
TMultiEdit* field(ModalWindow& w, int number)
{
    return w.find<TMultiEdit>(u"MultiEdit"_s + QString::number(number));
}

// The whole text is selected first, so typing replaces it. A missing field is skipped and left to
// the checks that follow.
void typeInto(ModalWindow& w, int number, const QString& text)
{
    TMultiEdit* input = field(w, number);
    if (!input)
        return;
    input->edit()->setFocus(Qt::OtherFocusReason);
    input->edit()->selectAll();
    tv::test::typeText(input->edit(), text);
}

class RecordEditor : public tv::test::RecordEditFixture
{
protected:
    TZR_FO& fo = m_services.RecordForm;
};

TEST_F(RecordEditor, AddsAProductTypedIntoTheWindow)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Dodaj  "_s);
        typeInto(w, 1, u"Pokrywa żółta"_s);
        typeInto(w, 2, u"PP, 2 gniazda"_s);
        // In the product description field 3 is the archive yes/no field. One click on its button
        // turns it to yes, which is stored as ARCHIWUM 1.
        field(w, 3)->button()->click(); // yes/no toggles
        typeInto(w, 7, u"PK-01"_s);
        typeInto(w, 9, u"5901234123457"_s);
        w.click(u"XiButton1"_s);
    });
    const std::optional<int> saved = fo.RecordEdit(products, TZR_FO::ModeAdd);
    ASSERT_TRUE(saved);
    EXPECT_EQ(driver.forcedCloses(), 0);

    // Exactly one row exists, and RecordEdit answered with its id.
    ASSERT_EQ(count(u"p_prod"_s), 1);
    const int id = scalar(u"select id from p_prod"_s).toInt();
    EXPECT_EQ(*saved, id);
    products.refresh();
    ASSERT_TRUE(products.locateId(id));
    EXPECT_EQ(products.asString(u"NAZWA"_s), u"Pokrywa żółta"_s);
    EXPECT_EQ(products.asString(u"OPIS"_s), u"PP, 2 gniazda"_s);
    EXPECT_EQ(products.asInt(u"ARCHIWUM"_s), 1);
    EXPECT_EQ(products.asString(u"SYM1"_s), u"PK-01"_s);
    EXPECT_EQ(products.asString(u"BKOD1"_s), u"5901234123457"_s);
    // A field never typed into comes back empty.
    EXPECT_EQ(products.asString(u"GRUPA1"_s), QString());
}

TEST_F(RecordEditor, EditShowsTheRowAndWritesItBack)
{
    // The third argument of addProduct goes to ARCHIWUM; here 1 shows as Tak. The checks below
    // show the symbol as S plus the id: S7, S8.
    addProduct(7, u"Korpus"_s, 1);
    addProduct(8, u"Dno"_s);
    auto& products = open(u"p_prod"_s);
    ASSERT_TRUE(products.locateId(7));
    RecordDescriptions::RE_Produkt(fo);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Edytuj  "_s);
        EXPECT_EQ(field(w, 1)->text(), u"Korpus"_s);
        EXPECT_EQ(field(w, 3)->text(), u"Tak"_s);
        EXPECT_EQ(field(w, 7)->text(), u"S7"_s);
        EXPECT_EQ(field(w, 1)->edit()->maxLength(), 200) << "the column's width";
        // The symbol field's limit follows its column as well.
        EXPECT_EQ(field(w, 7)->edit()->maxLength(), 100);
        typeInto(w, 7, u"K-7"_s);
        w.click(u"XiButton1"_s);
    });
    // Editing answers with the edited row's id, 7, and changes only that row: row 8 keeps S8.
    EXPECT_EQ(fo.RecordEdit(products, TZR_FO::ModeEdit), 7);
    EXPECT_EQ(count(u"p_prod"_s), 2);
    EXPECT_EQ(scalar(u"select sym1 from p_prod where id = 7"_s).toString(), u"K-7"_s);
    EXPECT_EQ(scalar(u"select sym1 from p_prod where id = 8"_s).toString(), u"S8"_s);
}

// One row of the yes/no table: the stored ARCHIWUM value and the text the field must show for it.
struct BoolCase
{
    int stored;
    const char16_t* shown;
};

class YesNoColumn : public RecordEditor, public ::testing::WithParamInterface<BoolCase>
{
};

TEST_P(YesNoColumn, OnlyOneIsTrue)
{
    addProduct(1, u"Pokrywa"_s, GetParam().stored);
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        // GetParam is a static member of WithParamInterface, so the lambda can call it without a
        // capture.
        EXPECT_EQ(field(w, 3)->text(), QString::fromUtf16(GetParam().shown));
        EXPECT_EQ(field(w, 3)->vBool(), GetParam().stored == 1);
        // XiButton2 cancels the editor, and RecordEdit then answers with no value.
        w.click(u"XiButton2"_s);
    });
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeEdit));
    EXPECT_EQ(scalar(u"select archiwum from p_prod"_s).toInt(), GetParam().stored) << "cancel writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Values, YesNoColumn,
                         ::testing::Values(BoolCase{0, u"Nie"}, BoolCase{1, u"Tak"}, BoolCase{2, u"Nie"}));

TEST_F(RecordEditor, RequiredCheckComesBeforeTheRangeCheck)
{
    auto& products = open(u"p_prod"_s);
    // A description built by hand with two fields: a required name and an integer capped at 10.
    // FieldCount limits the editor to these two.
    fo.Table = u"p_prod"_s;
    fo.field(1).Column = u"nazwa"_s;
    fo.field(1).NotNull = true;
    fo.field(2).Column = u"g_occ"_s;
    fo.field(2).Kind = u"meInteger"_s;
    fo.field(2).MaxValue = 10;
    fo.FieldCount = 2;
    QColor missingColour;
    ModalDriver driver;
    driver.expect(Editor, [&missingColour](ModalWindow& w) {
        typeInto(w, 2, u"11"_s);
        EXPECT_EQ(field(w, 2)->RangeError(), -1);
        w.click(u"XiButton1"_s); // name empty and number too big
        // Read after the first message box was answered, so this is the mark the failed required
        // check left on field 1.
        missingColour = field(w, 1)->edit()->palette().color(QPalette::Base);
        typeInto(w, 1, u"Wkręt"_s);
        w.click(u"XiButton1"_s); // number too big
        typeInto(w, 2, u"10"_s);
        w.click(u"XiButton1"_s);
    });
    // The boxes are expected in this order. With both faults present only the required check
    // speaks, and the range check is reached once the name is filled.
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Oznaczone pola nie mogą być puste!  "_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Oznaczone pola numeryczne mają nieprawidłową wartość!  "_s);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(missingColour, QColor(0xFF, 0x8C, 0x8C)) << "light red 9211135 marks the missing field";
    EXPECT_EQ(count(u"p_prod"_s), 1);
    // The third OK stored 10, the cap itself, so MaxValue admits its own value.
    EXPECT_EQ(scalar(u"select g_occ from p_prod"_s).toInt(), 10);
}

TEST_F(RecordEditor, RefusedSaveKeepsTheEditorOpenWithTheInputAndTheMessage)
{
    // A check constraint that refuses the symbol ZLY, so the save fails in the database and not in
    // the editor's own checks.
    m_db->exec(u"alter table p_prod add constraint CHK_SYM1 check (sym1 is null or sym1 <> 'ZLY')"_s);
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    ModalDriver driver;
    driver.expect(Editor, [this](ModalWindow& w) {
        typeInto(w, 1, u"Osłona"_s);
        typeInto(w, 2, u"stal nierdzewna"_s);
        typeInto(w, 7, u"ZLY"_s);
        // The message box of the refused save is answered by the next expectation before this step
        // goes on.
        w.click(u"XiButton1"_s);
        // Still open, everything as typed, nothing stored.
        EXPECT_TRUE(w.widget()->isVisible());
        EXPECT_EQ(field(w, 1)->text(), u"Osłona"_s);
        EXPECT_EQ(field(w, 2)->text(), u"stal nierdzewna"_s);
        EXPECT_EQ(field(w, 7)->text(), u"ZLY"_s);
        EXPECT_EQ(count(u"p_prod"_s), 0);
        typeInto(w, 7, u"OK-1"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        const QString text = w.text(u"Label1"_s);
        EXPECT_TRUE(text.startsWith(u"Baza danych nie przyjęła zapisu rekordu:"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"CHK_SYM1"_s)) << "the database's own message: " << text.toStdString();
        // The explanation is readable: every line inside the label, the button below the last.
        const QWidget* label = w.control(u"Label1"_s);
        // Measures the height the text needs at the label's width with word wrap, using a height
        // limit too large to bind. The label must be at least that tall.
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), label->height());
        EXPECT_GE(w.control(u"XiButton1"_s)->y(), label->geometry().bottom());
        EXPECT_LE(label->geometry().right(), w.widget()->width());
        w.click(u"XiButton1"_s);
    });
    const std::optional<int> saved = fo.RecordEdit(products, TZR_FO::ModeAdd);
    ASSERT_TRUE(saved);
    EXPECT_EQ(driver.forcedCloses(), 0);
    ASSERT_EQ(count(u"p_prod"_s), 1);
    EXPECT_EQ(scalar(u"select nazwa || '/' || opis || '/' || sym1 from p_prod"_s).toString(),
              u"Osłona/stal nierdzewna/OK-1"_s);
    // The answer is the id of the row finally stored, after the refused try.
    EXPECT_EQ(*saved, scalar(u"select id from p_prod"_s).toInt());
}

namespace {

// Where a pasted character lands: a field's edit box, or a memo.
QWidget* pasteTarget(ModalWindow& w, int fieldNumber, int memoNumber)
{
    // A fieldNumber of 0 sends the character to the memo numbered memoNumber. Otherwise it goes to
    // that field's edit box, or the result is null if the field is missing.
    if (fieldNumber != 0) {
        TMultiEdit* input = field(w, fieldNumber);
        return input ? input->edit() : nullptr;
    }
    return w.control(u"Memo"_s + QString::number(memoNumber));
}

QString selectedText(QWidget* target)
{
    // Reads the selection of either kind of target; any other widget gives an empty string.
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        return edit->selectedText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target))
        return memo->textCursor().selectedText();
    return {};
}

// One place where a character is refused: the description to load, its table, where to paste, the
// text typed first, and the caption the message must name.
struct RefusedCase
{
    const char* what;
    void (*describe)(TZR_FO&);
    QString table;
    int fieldNumber; // where the character is pasted (0: the memo)
    int memoNumber;
    QString typed; // before the pasted character
    QString caption;
};

class RefusedCharacter : public RecordEditor, public ::testing::WithParamInterface<RefusedCase>
{
};

// gtest prints a parameter through a PrintTo it finds beside the type, so failures show the case's
// what text instead of raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.what;
}

} // namespace

TEST_P(RefusedCharacter, MessageNamesTheCaptionAndShowsTheCharacter)
{
    const RefusedCase& c = GetParam();
    auto& rows = open(c.table);
    c.describe(fo);
    const QString emoji = u"\U0001F600"_s;
    QString shown;
    QString selected;
    bool focused = false;
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        typeInto(w, 1, u"Kubek"_s);
        QWidget* target = pasteTarget(w, c.fieldNumber, c.memoNumber);
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::OtherFocusReason);
        // Typed before the paste, so the refused character stands after this text, not at the
        // start.
        tv::test::typeText(target, c.typed);
        QApplication::clipboard()->setText(emoji); // pasted, as nobody types one
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        w.click(u"XiButton1"_s);
        // Still open with everything as typed; the character is selected where it stands.
        EXPECT_TRUE(w.widget()->isVisible());
        // Checked while the editor is still open: the refused OK stored nothing.
        EXPECT_EQ(count(c.table), 0);
        selected = selectedText(target);
        // Read after the message box has closed, when the editor window is active again.
        focused = w.widget()->focusWidget() == target; // the window's focus, once active again
        // Delete removes only the selected character, leaving the typed text in place.
        QTest::keyClick(target, Qt::Key_Delete);       // the user removes it
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [&](ModalWindow& w) {
        shown = w.text(u"Label1"_s);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(rows, TZR_FO::ModeAdd)) << c.what;
    EXPECT_EQ(driver.forcedCloses(), 0);
    // The expected text has three lines: the caption in quotes with the reason, the character with
    // its code point in U+ form, and what to do.
    EXPECT_EQ(shown, u"Pole \""_s + c.caption +
                         u"\" zawiera znak, którego nie można zapisać w bazie danych:\n"_s + emoji +
                         u" (U+1F600)\nUsuń go i spróbuj ponownie."_s)
        << c.what;
    EXPECT_EQ(selected, emoji) << c.what;
    EXPECT_TRUE(focused) << c.what;
    EXPECT_EQ(count(c.table), 1) << "stored once the character was removed";
}

// Cases are named by their index, 0 and 1, because the what texts hold spaces, which gtest does
// not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    RecordEditor, RefusedCharacter,
    ::testing::Values(RefusedCase{"department field", &RecordDescriptions::RE_Produkt, u"p_prod"_s, 6, 0,
                                  u"Narzędziownia "_s, u"Dział / Wydział"_s},
                      RefusedCase{"comment memo", &RecordDescriptions::RE_Comment, u"P_COMMENT"_s, 0, 1,
                                  u"Uwaga: "_s, u"Komentarz"_s}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::to_string(info.index); });

namespace {

// What a key does in the editor: where it is pressed and what comes of it.
struct KeyCase
{
    const char* what;
    QList<Qt::Key> keys;   // pressed in turn, on the focused control
    QString focusFirst;    // objectName of a control to focus first ("" the first field)
    bool stillOpen;        // the window stays after the keys (then OK is clicked)
    bool saved;            // RecordEdit's answer
    QString storedComment; // the memo as stored when saved
};

class EditorKeys : public RecordEditor, public ::testing::WithParamInterface<KeyCase>
{
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.what;
}

} // namespace

TEST_P(EditorKeys, EnterSavesAndEscCancels)
{
    const KeyCase& c = GetParam();
    auto& comments = open(u"P_COMMENT"_s);
    RecordDescriptions::RE_Comment(fo);
    bool openAfterKeys = false;
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        typeInto(w, 1, u"Uwaga"_s);
        if (!c.focusFirst.isEmpty())
            w.control(c.focusFirst)->setFocus(Qt::OtherFocusReason);
        for (Qt::Key key : c.keys)
            w.key(key);
        // Recorded before OK is clicked, so it tells whether the keys alone closed the window.
        openAfterKeys = w.widget()->isVisible();
        if (openAfterKeys)
            w.click(u"XiButton1"_s);
    });
    // Only has_value is compared, because the id of the new comment is not known here.
    EXPECT_EQ(fo.RecordEdit(comments, TZR_FO::ModeAdd).has_value(), c.saved) << c.what;
    EXPECT_EQ(driver.forcedCloses(), 0) << c.what;
    EXPECT_EQ(openAfterKeys, c.stillOpen) << c.what;
    EXPECT_EQ(count(u"P_COMMENT"_s), c.saved ? 1 : 0) << c.what;
    if (c.saved) {
        // The cases that never touch the memo expect it stored empty.
        EXPECT_EQ(scalar(u"select komentarz from P_COMMENT"_s).toString(), c.storedComment) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RecordEditor, EditorKeys,
    ::testing::Values(
        KeyCase{"Enter in a field saves", {Qt::Key_Return}, {}, false, true, {}},
        KeyCase{"keypad Enter in a field saves", {Qt::Key_Enter}, {}, false, true, {}},
        KeyCase{"Esc cancels", {Qt::Key_Escape}, {}, false, false, {}},
        KeyCase{"Enter in the memo is a new line",
                {Qt::Key_A, Qt::Key_Return, Qt::Key_B},
                u"Memo1"_s,
                true,
                true,
                u"a\nb"_s},
        KeyCase{"Esc in the memo cancels", {Qt::Key_A, Qt::Key_Escape}, u"Memo1"_s, false, false, {}},
        KeyCase{"Enter on the focused Anuluj cancels", {Qt::Key_Return}, u"XiButton2"_s, false, false, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::to_string(info.index); });

TEST_F(RecordEditor, EnterWhileTheOkBoxIsOpenClosesOnlyTheBox)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    bool editorOpen = false;
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        // Return with the required name empty raises the message box. Return there closes only the
        // box, the editor stays open, and Esc then cancels it, so nothing is stored.
        w.key(Qt::Key_Return); // the required name is empty
        editorOpen = w.widget()->isVisible();
        w.key(Qt::Key_Escape);
    });
    driver.expect(OkBox, [](ModalWindow& w) { w.key(Qt::Key_Return); });
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_TRUE(editorOpen);
    EXPECT_EQ(count(u"p_prod"_s), 0);
}

TEST_F(RecordEditor, EditAndCloneOfAnEmptyListOpenNoWindowButAddDoes)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    {
        ModalDriver driver; // fails on any window
        // With no row to edit or copy, RecordEdit answers no value without opening a window.
        EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeEdit));
        EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeClone));
    }
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    // Exactly one step ran: the Add window, which was cancelled.
    EXPECT_EQ(driver.stepsRun(), 1);
}

TEST_F(RecordEditor, CloneSavesTheShownValuesAsANewRecord)
{
    addProduct(3, u"Uchwyt"_s, 1);
    auto& products = open(u"p_prod"_s);
    ASSERT_TRUE(products.locateId(3));
    RecordDescriptions::RE_Produkt(fo);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Klonuj  "_s);
        EXPECT_EQ(field(w, 1)->text(), u"Uchwyt"_s);
        w.click(u"XiButton1"_s);
    });
    const std::optional<int> saved = fo.RecordEdit(products, TZR_FO::ModeClone);
    ASSERT_TRUE(saved);
    EXPECT_EQ(count(u"p_prod"_s), 2);
    // The copy's id comes from the table's generator, below the original's here:
    // the saved id is the new row's own id, not the highest id of the table.
    EXPECT_EQ(*saved, scalar(u"select id from p_prod where id <> 3"_s).toInt());
    // Both rows, the original and the copy, hold the shown name, archive flag and symbol.
    EXPECT_EQ(scalar(u"select count(*) from p_prod where nazwa = 'Uchwyt' and archiwum = 1 and sym1 = 'S3'"_s)
                  .toInt(),
              2);
}

TEST_F(RecordEditor, MetricListStoresThePositionOfTheChosenItem)
{
    addProduct(5, u"Kubek"_s);
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Metryka(fo);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        // In the metric description field 2 is a list whose chosen position is stored in G_X.
        EXPECT_EQ(field(w, 2)->text(), u"Nazwa"_s) << "a NULL position reads as the first item";
        // SetIndex(2) shows Symbol2, and OK stores 2. The extra-button test shows that position 1
        // reads as Symbol1.
        field(w, 2)->SetIndex(2);
        EXPECT_EQ(field(w, 2)->text(), u"Symbol2"_s);
        typeInto(w, 5, u"42"_s);
        typeInto(w, 7, u"2.5"_s);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(products, TZR_FO::ModeEdit));
    EXPECT_EQ(scalar(u"select g_x from p_prod"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"select g_occ from p_prod"_s).toInt(), 42);
    // The text 2.5 is stored in G_G as a floating value, hence the double comparison.
    EXPECT_DOUBLE_EQ(scalar(u"select g_g from p_prod"_s).toDouble(), 2.5);
}

TEST_F(RecordEditor, StoredListPositionOutsideTheListIsKept)
{
    addProduct(5, u"Kubek"_s);
    m_db->exec(u"update p_prod set g_x = 7"_s);
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Metryka(fo);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        // Position 7 has no item in the list, so the field shows the number itself, and OK writes
        // 7 back unchanged.
        EXPECT_EQ(field(w, 2)->text(), u"7"_s);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(products, TZR_FO::ModeEdit));
    EXPECT_EQ(scalar(u"select g_x from p_prod"_s).toInt(), 7);
}

// Where a widget of the editor shows, in the window's coordinates.
QRect shownAt(const QWidget& window, const QString& name)
{
    const auto* widget = window.findChild<QWidget*>(name);
    // Returns a null rect for a missing widget or one hidden within the window. isVisibleTo works
    // even on a window never shown, and callers read a null rect as not shown.
    if (!widget || !widget->isVisibleTo(&window))
        return {};
    // mapTo gives the widget's top-left corner in window coordinates, whatever parents lie
    // between.
    return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

// What the user sees of a description: the used rows only, in order from the
// top, each caption on the line of its input and left of it, the input as wide
// as described, its unit right of it, a line under the rows that ask for one,
// and the buttons below every row, all inside the window.
void expectRowsAsDescribed(const TZR_FO& fo, const TZR_FO_RecordEdit1& window)
{
    const QRect inside(QPoint(0, 0), window.size());
    const QRect ok = shownAt(window, u"XiButton1"_s);
    ASSERT_FALSE(ok.isNull());
    EXPECT_TRUE(inside.contains(ok));
    // The bottom of the row above. Starting at -1 lets the first row begin anywhere from 0 down.
    int above = -1;
    for (int i = 1; i <= TZR_FO::MaxFields; ++i) {
        SCOPED_TRACE(i);
        const QString n = QString::number(i);
        const QRect input = shownAt(window, u"MultiEdit"_s + n);
        // Rows past FieldCount, up to MaxFields, must show neither an input nor a caption.
        if (i > fo.FieldCount) {
            EXPECT_TRUE(input.isNull()) << "a row the description does not use";
            EXPECT_TRUE(shownAt(window, u"Label"_s + n).isNull());
            continue;
        }
        const auto& f = fo.field(i);
        ASSERT_FALSE(input.isNull());
        EXPECT_GT(input.top(), above);
        above = input.bottom();
        EXPECT_TRUE(inside.contains(input));
        EXPECT_LT(input.bottom(), ok.top());
        // A Width of 0 leaves the width to the editor, so the width is checked only when given.
        if (f.Width != 0) {
            EXPECT_EQ(input.width(), f.Width);
        }
        const QRect caption = shownAt(window, u"Label"_s + n);
        EXPECT_EQ(window.findChild<QLabel*>(u"Label"_s + n)->text(), f.Caption);
        EXPECT_LT(caption.right(), input.left());
        // The caption's vertical centre must fall within the input's height, which puts both on
        // one line.
        EXPECT_TRUE(caption.center().y() >= input.top() && caption.center().y() <= input.bottom());
        const QRect unit = shownAt(window, u"LabelUnit"_s + n);
        // A unit label shows exactly when the description gives unit text, and the line below
        // shows exactly when LineBelow is set.
        EXPECT_EQ(!unit.isNull(), !f.UnitText.isEmpty());
        if (!unit.isNull()) {
            EXPECT_EQ(window.findChild<QLabel*>(u"LabelUnit"_s + n)->text(), f.UnitText);
            EXPECT_GT(unit.left(), input.right());
            EXPECT_TRUE(unit.center().y() >= input.top() && unit.center().y() <= input.bottom());
            EXPECT_TRUE(inside.contains(unit));
        }
        const QRect line = shownAt(window, u"Bevel"_s + n);
        EXPECT_EQ(!line.isNull(), f.LineBelow);
        if (!line.isNull()) {
            EXPECT_GT(line.top(), input.bottom());
        }
        // The input's required flag and its button follow NotNull and ShowButton.
        EXPECT_EQ(window.input(i)->dbi_notnull(), f.NotNull);
        EXPECT_EQ(window.input(i)->MeButton(), f.ShowButton);
    }
}

TEST_F(RecordEditor, LayoutFollowsTheDescription)
{
    auto& comments = open(u"P_COMMENT"_s);
    RecordDescriptions::RE_Comment(fo);
    // Built directly, not through RecordEdit, so no modal loop runs. Buduj lays the rows out from
    // fo, and the checks read the window without showing it.
    TZR_FO_RecordEdit1 comment(fo, comments, *m_query, TZR_FO::ModeAdd);
    comment.Buduj();
    EXPECT_EQ(comment.windowTitle(), u"Dodaj "_s);
    EXPECT_EQ(comment.findChild<QLabel*>(u"HeaderLine1"_s)->text(), fo.Header1);
    expectRowsAsDescribed(fo, comment);
    // The one memo between the rows and the buttons; the second memo and the
    // extra button are not used.
    const QRect memo = shownAt(comment, u"Memo1"_s);
    ASSERT_FALSE(memo.isNull());
    EXPECT_GT(memo.top(), shownAt(comment, u"MultiEdit1"_s).bottom());
    EXPECT_LT(memo.bottom(), shownAt(comment, u"XiButton1"_s).top());
    EXPECT_EQ(comment.findChild<QLabel*>(u"Memo1Caption"_s)->text(), fo.Memo1Caption);
    EXPECT_TRUE(shownAt(comment, u"Memo2"_s).isNull());
    EXPECT_TRUE(shownAt(comment, u"XiButton4"_s).isNull());

    auto& products = open(u"p_prod"_s);
    // The same form is refilled with the product description; the comment window above is no
    // longer checked.
    RecordDescriptions::RE_Produkt(fo);
    TZR_FO_RecordEdit1 product(fo, products, *m_query, TZR_FO::ModeAdd);
    product.Buduj();
    expectRowsAsDescribed(fo, product);
    EXPECT_TRUE(shownAt(product, u"Memo1"_s).isNull());
    EXPECT_TRUE(product.input(3)->ROnly()) << "a yes/no field changes by its button only";
}

TEST_F(RecordEditor, ExtraButtonFillsFieldsFromTheHook)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Metryka(fo);
    // With an extra button described, clicking XiButton3 below calls EditorHook once with 0. The
    // editor then fills fields from the HookValues the hook leaves.
    fo.ExtraButtonField = 1;
    fo.ExtraButtonCaption = u"Pobierz"_s;
    QList<quint8> calls;
    fo.EditorHook = [this, &calls](quint8 param) {
        calls.append(param);
        auto& values = m_services.HookValues;
        // Cleared first, so entries the hook does not set carry nothing over. Each entry gives the
        // field number, a type name, text, an integer and a float; field 2's integer 1 shows as
        // the list item Symbol1.
        values = {};
        values.at(0) = {4, u"string"_s, u"NT-5"_s, 0, 0.0f};
        values.at(1) = {7, u"FLOAT"_s, {}, 0, 3.25f};
        values.at(2) = {2, u"INTEGER"_s, {}, 1, 0.0f};
        return true;
    };
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        w.click(u"XiButton3"_s);
        EXPECT_EQ(field(w, 4)->text(), u"NT-5"_s);
        EXPECT_FLOAT_EQ(field(w, 7)->vFloat(), 3.25f);
        EXPECT_EQ(field(w, 2)->text(), u"Symbol1"_s);
        w.click(u"XiButton2"_s);
    });
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    EXPECT_EQ(calls, QList<quint8>{0});
    // Cleared because the hook refers to the local calls list.
    fo.EditorHook = nullptr;
}

TEST_F(RecordEditor, FieldButtonAsksForAnAddressOrCallsTheHook)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    fo.field(2).ButtonAction = 1;
    fo.field(2).ShowButton = true;
    fo.field(7).ButtonAction = 2;
    // ButtonAction 2 calls EditorHook. The hook receives 0x07, the low byte of 0x1207, and field 7
    // takes the text the hook leaves in the first HookValues entry.
    fo.field(7).ButtonParam = 0x1207;
    fo.field(7).ShowButton = true;
    QList<quint8> calls;
    fo.EditorHook = [this, &calls](quint8 param) {
        calls.append(param);
        m_services.HookValues.at(0).Text = u"z haka"_s;
        return true;
    };
    const auto pressButton = [](ModalWindow& w, int number) {
        field(w, number)->findChild<QAbstractButton*>(u"Button"_s)->click();
    };
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        pressButton(w, 2);
        EXPECT_EQ(field(w, 2)->text(), u"https://example.com/wałek"_s);
        pressButton(w, 2); // cancelled: the text stays
        EXPECT_EQ(field(w, 2)->text(), u"https://example.com/wałek"_s);
        pressButton(w, 7);
        EXPECT_EQ(field(w, 7)->text(), u"z haka"_s);
        w.click(u"XiButton2"_s);
    });
    // The two Tgetie1 windows are answered in turn: the first is confirmed, the second cancelled.
    driver.expect(u"Tgetie1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"adres www"_s);
        w.type(u"Edit1"_s, u"https://example.com/wałek"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Tgetie1"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    EXPECT_EQ(calls, QList<quint8>{0x07});
    fo.EditorHook = nullptr;
}

TEST_F(RecordEditor, FirstActivationMovesThePointerBesideTheFirstInput)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    // pointer.warps() lists the positions the editor asked the pointer to move to while this
    // object lives.
    tv::test::FakePointerService pointer;
    QRect frame;
    ModalDriver driver;
    driver.expect(Editor, [&frame](ModalWindow& w) {
        frame = w.widget()->frameGeometry();
        w.click(u"XiButton2"_s);
    });
    fo.RecordEdit(products, TZR_FO::ModeAdd);
    ASSERT_EQ(pointer.warps().size(), 1);
    // Exactly one move, on the first activation, to a point at fixed offsets from the frame's
    // top-left corner.
    EXPECT_EQ(pointer.warps().first(), QPoint(frame.left() + 160 + 400 + 10, frame.top() + 41 + 8 + 10));
}

TEST_F(RecordEditor, DeleteAsksAndRemovesTheCurrentRow)
{
    addProduct(1, u"Pierwszy"_s);
    addProduct(2, u"Drugi"_s);
    auto& products = open(u"p_prod"_s);
    ASSERT_TRUE(products.locateId(2));
    ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    // Answering No (XiButton2) makes RecordDelete answer false and remove nothing.
    EXPECT_FALSE(fo.RecordDelete(products, u"nazwa"_s, u"p_prod"_s));
    EXPECT_EQ(count(u"p_prod"_s), 2);
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) {
        // The question names the current row by the given column: Drugi, since id 2 was located.
        EXPECT_TRUE(w.text(u"Label1"_s).contains(u"Usunąć rekord Drugi"_s))
            << w.text(u"Label1"_s).toStdString();
        w.click(u"XiButton1"_s);
    });
    // Answering Yes removes only the current row, leaving Pierwszy.
    EXPECT_TRUE(fo.RecordDelete(products, u"nazwa"_s, u"p_prod"_s));
    EXPECT_EQ(count(u"p_prod"_s), 1);
    EXPECT_EQ(scalar(u"select nazwa from p_prod"_s).toString(), u"Pierwszy"_s);
}

} // namespace
