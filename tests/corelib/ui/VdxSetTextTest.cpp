#include "ui/VdxSet.h"

#include <gtest/gtest.h>

using tv::ui::VdxSet;
using namespace Qt::StringLiterals;

namespace {

TEST(VdxSetInvertText, EmptyStaysEmpty)
{
    EXPECT_EQ(VdxSet::vsInvertText(QString()), QString());
}

TEST(VdxSetInvertText, IsItsOwnInverse)
{
    for (const QString& text : {u"ABC"_s, u"hasło"_s, u"Zażółć gęślą jaźń"_s, u"1234 !@#"_s}) {
        const QString inverted = VdxSet::vsInvertText(text);
        EXPECT_EQ(inverted.size(), text.size());
        EXPECT_NE(inverted, text);
        EXPECT_EQ(VdxSet::vsInvertText(inverted), text) << text.toStdString();
    }
}

TEST(VdxSetInvertText, WorksOnWindows1250Codes)
{
    // "A" (0x41) becomes 0xBE, which is "ľ" in Windows-1250.
    EXPECT_EQ(VdxSet::vsInvertText(u"A"_s), u"ľ"_s);
    // "˙" is 0xFF: it becomes a zero character inside the text, which keeps its length.
    const QString inverted = VdxSet::vsInvertText(u"a˙b"_s);
    ASSERT_EQ(inverted.size(), 3);
    EXPECT_EQ(inverted[1], QChar(0));
    EXPECT_EQ(VdxSet::vsInvertText(inverted), u"a˙b"_s);
}

} // namespace
