/*
 * Table tests for MultiEditKeyFilter: decide turns a field kind, a character code and the field's
 * current text into Pass, Drop or DropWithBeep, and codeOf turns a key event into that code.
 */
#include "multiedit/MultiEditKeyFilter.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::records;

namespace {

struct Case
{
    TMultiEditTyp kind;
    char32_t code;
    const char16_t* text;
    MultiEditKeyFilter::Verdict verdict;
};

TEST(MultiEditKeyFilter, VerdictPerKind)
{
    using V = MultiEditKeyFilter;
    // Integer fields take only digits and backspace (8). Float fields also take one dot, while a
    // second dot is dropped silently; of their control codes, 3, 22, 24 and 8 pass and 1 beeps.
    // The other kinds pass everything listed here.
    const Case cases[] = {
        {meInteger, U'7', u"", V::Pass},
        {meInteger, U'0', u"12", V::Pass},
        {meInteger, 8, u"12", V::Pass},
        {meInteger, U'a', u"", V::DropWithBeep},
        {meInteger, U'-', u"", V::DropWithBeep},
        {meInteger, U'.', u"1", V::DropWithBeep},
        {meInteger, 22, u"", V::DropWithBeep}, // Ctrl+V: the original let no control key through
        {meFloat, U'5', u"1.2", V::Pass},
        {meFloat, U'.', u"12", V::Pass},
        {meFloat, U'.', u"1.2", V::Drop},
        {meFloat, U',', u"1", V::DropWithBeep},
        {meFloat, U'x', u"", V::DropWithBeep},
        {meFloat, 3, u"1.2", V::Pass},
        {meFloat, 22, u"1.2", V::Pass},
        {meFloat, 24, u"1.2", V::Pass},
        {meFloat, 1, u"1.2", V::DropWithBeep},
        {meFloat, 8, u"1.2", V::Pass},
        {meString, U'x', u"", V::Pass},
        {meStringList, U'x', u"", V::Pass},
        {meDate, U'x', u"", V::Pass},
        {meBool, U'.', u"", V::Pass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MultiEditKeyFilter::decide(c.kind, c.code, QString::fromUtf16(c.text)), c.verdict)
            << "kind " << c.kind << " code " << unsigned(c.code);
}

TEST(MultiEditKeyFilter, CodesOfKeys)
{
    const auto code = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
        return MultiEditKeyFilter::codeOf(QKeyEvent(QEvent::KeyPress, key, mods, text));
    };
    // Control codes come from the key and Ctrl, not from the event text: Ctrl+V with text "v"
    // gives 22 and Ctrl+C with no text gives 3, while Left, Delete and Return give 0.
    EXPECT_EQ(code(Qt::Key_Backspace, Qt::NoModifier, u"\b"_s), 8u);
    EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, u"v"_s), 22u);
    EXPECT_EQ(code(Qt::Key_C, Qt::ControlModifier, QString()), 3u);
    EXPECT_EQ(code(Qt::Key_X, Qt::ControlModifier, u"\x18"_s), 24u);
    EXPECT_EQ(code(Qt::Key_A, Qt::NoModifier, u"a"_s), char32_t(U'a'));
    EXPECT_EQ(code(Qt::Key_Period, Qt::NoModifier, u"."_s), char32_t(U'.'));
    EXPECT_EQ(code(Qt::Key_Left, Qt::NoModifier, QString()), 0u);
    EXPECT_EQ(code(Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s), 0u);
    EXPECT_EQ(code(Qt::Key_Return, Qt::NoModifier, u"\r"_s), 0u);
}

} // namespace
