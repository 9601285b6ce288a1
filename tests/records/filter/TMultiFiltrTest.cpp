/*
 * Tests the TMultiFiltr widget on its own: the layout of caption button B1, clear button B2 and
 * the value label, and the value, id and colours after SetValue. It also covers clearing through
 * B2, the signals that raises, and the locked modes of SetValueLocked. Parts are found by object
 * name and clicked with QTest, so a box is shown first wherever a click is needed.
 */
#include "filter/TMultiFiltr.h"

#include "look/WinColour.h"
#include "look/XiButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::look::XiButton;
using tv::records::TMultiFiltr;

namespace {
QColor fieldColour(TMultiFiltr& box)
{
    // The field's colour is the Window role of the label's palette.
    return box.findChild<QLabel*>(u"Value"_s)->palette().color(QPalette::Window);
}
XiButton* part(TMultiFiltr& box, const QString& name)
{
    return box.findChild<XiButton*>(name);
}
} // namespace

// Empty at first; from the left: the caption button as wide as FWidth, the
// clear button at its right end, and the white value field after both up to
// the box's right edge.
TEST(TMultiFiltr, StartsEmptyWithDesignedLayout)
{
    TMultiFiltr box;
    // The requested height of 40 is not kept, because the box holds its own kHeight.
    box.resize(300, 40);
    box.show();
    EXPECT_EQ(box.height(), TMultiFiltr::kHeight);
    EXPECT_FALSE(box.HasValue());
    EXPECT_EQ(box.id(), 0);
    EXPECT_EQ(box.FCaption(), u"....."_s);
    EXPECT_EQ(part(box, u"B2"_s)->toolTip(), u"Usuń filtr"_s);
    EXPECT_EQ(part(box, u"B1"_s)->focusPolicy(), Qt::NoFocus);
    const QRect caption = part(box, u"B1"_s)->geometry();
    const QRect clear = part(box, u"B2"_s)->geometry();
    const QRect value = box.findChild<QLabel*>(u"Value"_s)->geometry();
    EXPECT_EQ(caption.width(), box.FWidth());
    EXPECT_LT(caption.left(), clear.left());
    EXPECT_GT(value.left(), clear.right());
    EXPECT_EQ(value.right(), box.width() - 2);
    for (const QRect& r : {caption, clear, value})
        EXPECT_EQ(r.height(), box.height());
    EXPECT_EQ(fieldColour(box), QColor(Qt::white));

    // Changing FWidth lays the parts out again at once, while the value field's right edge stays
    // put.
    box.setFWidth(120);
    EXPECT_EQ(part(box, u"B1"_s)->width(), 120) << "a wider caption moves the others right";
    EXPECT_GT(part(box, u"B2"_s)->x(), clear.x());
    EXPECT_GT(box.findChild<QLabel*>(u"Value"_s)->x(), value.x());
    EXPECT_EQ(box.findChild<QLabel*>(u"Value"_s)->geometry().right(), box.width() - 2);
}

TEST(TMultiFiltr, SetValueShowsPaleYellowAndUpperCasesPolishLetters)
{
    TMultiFiltr box;
    box.SetValue(u"łożyska żółte"_s, 17);
    EXPECT_TRUE(box.HasValue());
    // ValueText is the upper-cased value, Polish letters included, while text() and the label keep
    // the value as given.
    EXPECT_EQ(box.ValueText(), u"ŁOŻYSKA ŻÓŁTE"_s);
    EXPECT_EQ(box.text(), u"łożyska żółte"_s);
    EXPECT_EQ(box.id(), 17);
    EXPECT_EQ(box.findChild<QLabel*>(u"Value"_s)->text(), u"łożyska żółte"_s);
    EXPECT_EQ(fieldColour(box), tv::look::fromWinColour(11206655));
    // B2 changes colour set with the value: it is csNeoRose while a value is set and goes back to
    // csNeoDesert once cleared.
    EXPECT_EQ(part(box, u"B2"_s)->colourSetName(), u"csNeoRose"_s);
}

TEST(TMultiFiltr, ClearButtonEmptiesAndRaisesItsEvent)
{
    TMultiFiltr box;
    box.SetValue(u"abc"_s, 3);
    QSignalSpy cleared(&box, &TMultiFiltr::OnB2Click);
    QSignalSpy picked(&box, &TMultiFiltr::OnB1Click);
    box.show();
    // Clicking B2 clears the value and id and raises OnB2Click only; OnB1Click comes from B1.
    QTest::mouseClick(part(box, u"B2"_s), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_FALSE(box.HasValue());
    EXPECT_EQ(box.id(), 0);
    EXPECT_EQ(fieldColour(box), QColor(Qt::white));
    EXPECT_EQ(part(box, u"B2"_s)->colourSetName(), u"csNeoDesert"_s);
    QTest::mouseClick(part(box, u"B1"_s), Qt::LeftButton);
    EXPECT_EQ(picked.count(), 1);
}

TEST(TMultiFiltr, SetValueLockedModes)
{
    struct Case
    {
        int mode;
        bool hasValue;
        bool buttonsEnabled;
    };
    // Each mode runs on a fresh box: modes 1 and 2 keep the value, 0 and 3 do not, and only mode 2
    // disables both buttons.
    const Case cases[] = {{0, false, true}, {1, true, true}, {2, true, false}, {3, false, true}};
    for (const Case& c : cases) {
        TMultiFiltr box;
        box.SetValueLocked(c.mode, u"G"_s, 0);
        EXPECT_EQ(box.HasValue(), c.hasValue) << c.mode;
        EXPECT_EQ(part(box, u"B1"_s)->isEnabled(), c.buttonsEnabled) << c.mode;
        EXPECT_EQ(part(box, u"B2"_s)->isEnabled(), c.buttonsEnabled) << c.mode;
    }
}

TEST(TMultiFiltr, LockedBoxCannotBeClearedByTheUser)
{
    TMultiFiltr box;
    box.SetValueLocked(2, u"Dział A"_s, 0);
    QSignalSpy cleared(&box, &TMultiFiltr::OnB2Click);
    box.show();
    // B2 is disabled in mode 2, so the click neither raises OnB2Click nor clears the value.
    QTest::mouseClick(part(box, u"B2"_s), Qt::LeftButton);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(box.ValueText(), u"DZIAŁ A"_s);
}
