/*
 * Tests TMultiEdit's typing and value rules without its button. It covers default properties,
 * per-kind key filtering with beeps counted by FakePointerService, and the range flag with its red
 * frame. It also covers empty dates shown as dashes, layout on resize, focus colours and the
 * change signal. Most tests drive the inner QLineEdit, either with simulated keys that go through
 * the filter or with setText, which bypasses it.
 */
#include "multiedit/TMultiEdit.h"

#include "FakePointerService.h"
#include "util/DayCount.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::records;

namespace {

class TMultiEditTest : public ::testing::Test
{
protected:
    // The inner line edit; key events sent to it go through the input's key filter.
    QLineEdit* edit() const { return m_input.edit(); }

    tv::test::FakePointerService m_pointer;
    TMultiEdit m_input;
};

TEST_F(TMultiEditTest, Defaults)
{
    EXPECT_EQ(m_input.MeMode(), meString);
    EXPECT_EQ(m_input.MeOnTxt(), u"Tak"_s);
    EXPECT_EQ(m_input.MeOffTxt(), u"Nie"_s);
    EXPECT_TRUE(m_input.MeButton());
    EXPECT_TRUE(m_input.MeButtonD());
    EXPECT_TRUE(m_input.Enabled2());
    // The caption follows the width, as the resize test shows again.
    EXPECT_EQ(m_input.size(), QSize(200, 20));
    EXPECT_EQ(m_input.caption(), u"200"_s);
    EXPECT_EQ(m_input.frameColour(), QColor(Qt::black));
    EXPECT_EQ(edit()->objectName(), u"Edit"_s);
    EXPECT_EQ(m_input.button()->objectName(), u"Button"_s);
}

TEST_F(TMultiEditTest, IntegerKindKeepsDigitsAndBeepsAtOthers)
{
    m_input.setMeMode(meInteger);
    // The letter and the minus are rejected with one beep each; the digits that remain give 123.
    QTest::keyClicks(edit(), u"12a3-"_s);
    EXPECT_EQ(m_input.text(), u"123"_s);
    EXPECT_EQ(m_input.vInt(), 123);
    EXPECT_EQ(m_pointer.beeps(), 2);

    // Editing keys such as Backspace and the arrows pass without a beep.
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(m_input.vInt(), 12);
    EXPECT_EQ(m_pointer.beeps(), 2);

    QTest::keyClick(edit(), Qt::Key_Left);
    EXPECT_EQ(m_pointer.beeps(), 2);
}

TEST_F(TMultiEditTest, FloatKindIgnoresSecondSeparatorSilently)
{
    m_input.setMeMode(meFloat);
    QTest::keyClicks(edit(), u"1.2"_s);
    EXPECT_EQ(m_pointer.beeps(), 0);
    // A second separator is dropped without a beep, while a letter beeps. The digit after them is
    // appended to "1.2", giving "1.25".
    QTest::keyClicks(edit(), u"."_s);
    EXPECT_EQ(m_pointer.beeps(), 0);
    QTest::keyClicks(edit(), u"x5"_s);
    EXPECT_EQ(m_pointer.beeps(), 1);
    // The typed text is not reformatted, the value follows it.
    EXPECT_EQ(m_input.text(), u"1.25"_s);
    EXPECT_FLOAT_EQ(m_input.vFloat(), 1.25f);
}

TEST_F(TMultiEditTest, PasteKeysPassOnlyInFloatKind)
{
    // The clipboard is filled before the key press so Ctrl+V has something to paste.
    QApplication::clipboard()->setText(u"2.5"_s);
    m_input.setMeMode(meFloat);
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_pointer.beeps(), 0);
    // The skip comes after the beep check, so that check runs even where the clipboard does not
    // work.
    if (QApplication::clipboard()->text() != u"2.5"_s)
        GTEST_SKIP() << "this platform has no clipboard";
    EXPECT_EQ(m_input.text(), u"2.5"_s);
    EXPECT_FLOAT_EQ(m_input.vFloat(), 2.5f);

    TMultiEdit integer;
    integer.setMeMode(meInteger);
    QTest::keyClick(integer.edit(), Qt::Key_V, Qt::ControlModifier);
    // The integer kind beeps at Ctrl+V and keeps its text empty; the count is on the shared
    // m_pointer, so it reaches 1.
    EXPECT_EQ(m_pointer.beeps(), 1);
    EXPECT_EQ(integer.text(), QString());
}

TEST_F(TMultiEditTest, RangeFlagWithUpperBound)
{
    m_input.setMeMode(meInteger);
    m_input.setMeMax(99999);
    QTest::keyClicks(edit(), u"99999"_s);
    EXPECT_EQ(m_input.RangeError(), 0);
    EXPECT_EQ(m_input.frameColour(), QColor(Qt::black));
    // Appending a zero to 99999 gives 999990, above the maximum, so the flag becomes -1 and the
    // frame turns red.
    QTest::keyClicks(edit(), u"0"_s);
    EXPECT_EQ(m_input.vInt(), 999990);
    EXPECT_EQ(m_input.RangeError(), -1);
    EXPECT_EQ(m_input.frameColour(), QColor(255, 0, 0));

    // Setting the value directly runs the same range check as typing.
    m_input.setVInt(100000);
    EXPECT_EQ(m_input.RangeError(), -1);
    m_input.setVInt(99999);
    EXPECT_EQ(m_input.RangeError(), 0);
    EXPECT_EQ(m_input.frameColour(), QColor(Qt::black));
}

TEST_F(TMultiEditTest, RangeTable)
{
    struct Case
    {
        TMultiEditTyp kind;
        float min;
        float max;
        const char16_t* text;
        int flag;
    };
    // The rows show that a bound of 0 means no limit on that side: with both 0, 2000000000 and
    // 123456.7 pass, while min 10 alone still rejects 9. The bounds are inclusive, and 99999.5
    // fails against the maximum 99999.
    const Case cases[] = {
        {meInteger, 0, 0, u"2000000000", 0},
        {meInteger, 0, 0, u"0", 0},
        {meInteger, 10, 0, u"9", -1},
        {meInteger, 10, 0, u"10", 0},
        {meInteger, 10, 20, u"21", -1},
        {meInteger, 10, 20, u"", -1}, // empty is 0, below the lower bound
        {meFloat, 0, 99999, u"99999", 0},
        {meFloat, 0, 99999, u"100000", -1},
        {meFloat, 0, 99999, u"99999.5", -1},
        {meFloat, 1.5, 0, u"1.4", -1},
        {meFloat, 0, 0, u"123456.7", 0},
    };
    for (const Case& c : cases) {
        TMultiEdit input;
        input.setMeMode(c.kind);
        input.setMeMin(c.min);
        input.setMeMax(c.max);
        // Setting "1" first makes sure the next setText really changes the text, so the range
        // check runs even for the empty row.
        input.edit()->setText(u"1"_s);
        input.edit()->setText(QString::fromUtf16(c.text));
        EXPECT_EQ(input.RangeError(), c.flag) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(TMultiEditTest, TextThatIsNoNumberKeepsTheValueAndIsFlagged)
{
    m_input.setMeMode(meInteger);
    m_input.setVInt(42);
    edit()->setText(u"12x"_s);
    EXPECT_EQ(m_input.vInt(), 42);
    EXPECT_EQ(m_input.RangeError(), -1);
    // 99999999999 does not fit in an int, so it is handled like text that is not a number: the
    // value stays 42 and the flag is set.
    edit()->setText(u"99999999999"_s);
    EXPECT_EQ(m_input.vInt(), 42);
    EXPECT_EQ(m_input.RangeError(), -1);
    edit()->setText(u"7"_s);
    EXPECT_EQ(m_input.vInt(), 7);
    EXPECT_EQ(m_input.RangeError(), 0);
}

TEST_F(TMultiEditTest, EmptyDatesShowDashes)
{
    m_input.setMeMode(meDate);
    // Day count 45292 shows as 2024-01-01; a value of 0 shows as dashes as wide as a date, and
    // 45292.75 adds 18:00:00.
    m_input.setVDate(45292.0);
    EXPECT_EQ(m_input.text(), u"2024-01-01"_s);
    m_input.setVDate(0);
    EXPECT_EQ(m_input.text(), u"----------"_s);
    EXPECT_EQ(m_input.vDate(), 0.0);

    TMultiEdit moment;
    moment.setMeMode(meDateTime);
    moment.setVDateTime(45292.75);
    EXPECT_EQ(moment.text(), u"2024-01-01 18:00:00"_s);
    moment.setVDateTime(0);
    EXPECT_EQ(moment.text(), u"----------------"_s);
}

// The box keeps its height; its button sits at the right edge, and the text
// field fills what is left of the frame (all of it without the button).
TEST_F(TMultiEditTest, ResizeKeepsHeightAndShowsWidth)
{
    m_input.show();
    const int height = m_input.height();
    m_input.resize(150, 30);
    EXPECT_EQ(m_input.height(), height);
    EXPECT_EQ(m_input.width(), 150);
    EXPECT_EQ(m_input.caption(), u"150"_s);
    const QWidget* shape = m_input.findChild<QWidget*>(u"Shape"_s);
    const QWidget* button = m_input.button();
    EXPECT_EQ(button->geometry().right(), m_input.width() - 1);
    EXPECT_EQ(button->height(), m_input.height());
    // The frame's right edge and the button's left edge share one pixel column, so hiding the
    // button frees its width minus one for the text field.
    EXPECT_EQ(shape->geometry().right(), button->x()) << "the frame's right edge lies under the button";
    EXPECT_TRUE(shape->geometry().contains(edit()->geometry()));
    const int withButton = edit()->width();

    m_input.setMeButton(false);
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(shape->geometry().right(), m_input.width() - 1);
    EXPECT_TRUE(shape->geometry().contains(edit()->geometry()));
    EXPECT_EQ(edit()->width(), withButton + button->width() - 1) << "the text field takes the button's room";
}

// The input is in the integer kind, so the setters of every other kind are ignored and their
// getters still return empty or zero values.
TEST_F(TMultiEditTest, SettersActOnlyInTheirOwnKind)
{
    m_input.setMeMode(meInteger);
    m_input.setVInt(5);
    m_input.setVString(u"abc"_s);
    m_input.setVFloat(2.5f);
    m_input.setVBool(true);
    m_input.setVDate(45292);
    m_input.setVDateTime(45292.5);
    EXPECT_EQ(m_input.text(), u"5"_s);
    EXPECT_EQ(m_input.vString(), QString());
    EXPECT_EQ(m_input.vFloat(), 0.0f);
    EXPECT_FALSE(m_input.vBool());
    EXPECT_EQ(m_input.vDate(), 0.0);
    EXPECT_EQ(m_input.vDateTime(), 0.0);
}

TEST_F(TMultiEditTest, ValueTexts)
{
    m_input.setMeMode(meFloat);
    m_input.setVFloat(1.5f);
    EXPECT_EQ(m_input.text(), u"1.50"_s);
    m_input.setVFloat(2.0f);
    EXPECT_EQ(m_input.text(), u"2.00"_s);

    TMultiEdit text;
    text.setVString(u"zażółć"_s);
    EXPECT_EQ(text.text(), u"zażółć"_s);
    QTest::keyClicks(text.edit(), u"!"_s);
    EXPECT_EQ(text.vString(), u"zażółć!"_s);

    TMultiEdit yesNo;
    yesNo.setMeMode(meBool);
    yesNo.setVBool(true);
    EXPECT_EQ(yesNo.text(), u"Tak"_s);
    yesNo.setMeOffTxt(u"Brak"_s);
    // Only 1 counts as true here: 2 gives false and shows the replaced off text "Brak".
    yesNo.SetBoolFromInt(2);
    EXPECT_FALSE(yesNo.vBool());
    EXPECT_EQ(yesNo.text(), u"Brak"_s);
    yesNo.SetBoolFromInt(1);
    EXPECT_TRUE(yesNo.vBool());
    EXPECT_EQ(yesNo.text(), u"Tak"_s);
}

TEST_F(TMultiEditTest, SetIndexPicksFromTheList)
{
    m_input.setMeMode(meStringList);
    m_input.setVList({u"Alfa"_s, u"Beta"_s, u"Gamma"_s});
    EXPECT_TRUE(m_input.SetIndex(2));
    EXPECT_EQ(m_input.text(), u"Gamma"_s);
    EXPECT_EQ(m_input.ListIndex(), 2);
    // Out-of-range indexes on either side return false and leave the text and the index unchanged.
    EXPECT_FALSE(m_input.SetIndex(3));
    EXPECT_FALSE(m_input.SetIndex(-1));
    EXPECT_EQ(m_input.text(), u"Gamma"_s);
    EXPECT_EQ(m_input.ListIndex(), 2);
}

TEST_F(TMultiEditTest, KindSetsReadOnlyAndGlyph)
{
    struct Case
    {
        TMultiEditTyp kind;
        bool readOnly;
        const char16_t* glyph;
    };
    // The kinds where a value is picked rather than typed make the field read-only; each kind has
    // its own glyph, and every glyph must load into the button's icon.
    const Case cases[] = {
        {meString, false, u"MEBMP_STR"},   {meStringList, true, u"MEBMP_DOWN"},
        {meInteger, false, u"MEBMP_CALC"}, {meFloat, false, u"MEBMP_CALC"},
        {meDate, true, u"MEBMP_CALENDAR"}, {meDateTime, true, u"MEBMP_CLOCK"},
        {meBool, true, u"MEBMP_BOOL"},
    };
    for (const Case& c : cases) {
        TMultiEdit input;
        input.setMeMode(c.kind);
        EXPECT_EQ(input.edit()->isReadOnly(), c.readOnly) << c.kind;
        EXPECT_EQ(input.glyphName(), QString::fromUtf16(c.glyph));
        EXPECT_FALSE(input.button()->icon().isNull());
    }
    TMultiEdit yesNo;
    yesNo.setMeMode(meBool);
    EXPECT_TRUE(yesNo.ROnly());
}

TEST_F(TMultiEditTest, FrameAndFocusColours)
{
    // A required field gets a dark red frame, which goes back to black when the requirement is
    // dropped.
    m_input.setDbi_notnull(true);
    EXPECT_EQ(m_input.frameColour(), QColor(128, 0, 0));
    m_input.setDbi_notnull(false);
    EXPECT_EQ(m_input.frameColour(), QColor(Qt::black));

    QFocusEvent in(QEvent::FocusIn);
    // An empty field with focus gets a light yellow base; once it holds text the base is white,
    // and it stays white through another focus-in and the focus-out.
    QApplication::sendEvent(edit(), &in);
    EXPECT_EQ(edit()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xAE));
    edit()->setText(u"x"_s);
    EXPECT_EQ(edit()->palette().color(QPalette::Base), QColor(Qt::white));
    QApplication::sendEvent(edit(), &in);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit(), &out);
    EXPECT_EQ(edit()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(TMultiEditTest, ChangeSignalAndEnabled2)
{
    QSignalSpy changes(&m_input, &TMultiEdit::OnChangeV);
    // Each typed character emits OnChangeV once.
    QTest::keyClicks(edit(), u"ab"_s);
    EXPECT_EQ(changes.count(), 2);

    // setEnabled2 disables the input together with its edit and its button.
    m_input.setEnabled2(false);
    EXPECT_FALSE(m_input.isEnabled());
    EXPECT_FALSE(edit()->isEnabled());
    EXPECT_FALSE(m_input.button()->isEnabled());
    m_input.setEnabled2(true);
    EXPECT_TRUE(m_input.button()->isEnabled());
}

} // namespace

// The yes/no kind from the keyboard: Space switches as the button does, T and
// N set; a disabled field keeps its value.
TEST_F(TMultiEditTest, YesNoIsSetFromTheKeyboard)
{
    TMultiEdit yesNo;
    yesNo.setMeMode(meBool);
    yesNo.setVBool(false);
    // Space toggles, while T and N set the value outright, so pressing either twice changes
    // nothing.
    const struct
    {
        Qt::Key key;
        bool expected;
    } steps[] = {{Qt::Key_Space, true}, {Qt::Key_Space, false}, {Qt::Key_T, true},
                 {Qt::Key_T, true},     {Qt::Key_N, false},     {Qt::Key_N, false}};
    for (const auto& step : steps) {
        QTest::keyClick(yesNo.edit(), step.key);
        EXPECT_EQ(yesNo.vBool(), step.expected) << step.key;
        EXPECT_EQ(yesNo.text(), step.expected ? u"Tak"_s : u"Nie"_s);
    }
    yesNo.setEnabled2(false);
    // The edit is re-enabled alone to show that the key handler itself checks Enabled2.
    yesNo.edit()->setEnabled(true); // a key reaching it anyway changes nothing
    QTest::keyClick(yesNo.edit(), Qt::Key_Space);
    EXPECT_FALSE(yesNo.vBool());
}
