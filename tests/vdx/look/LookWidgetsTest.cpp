/*
 * Tests the look widgets. TxiEdit is a frameless input box whose base colour follows an input
 * scheme and changes on focus; it refuses text that Windows-1250 cannot hold. XiButton clicks on
 * Space and mouse but not Enter, and takes its colour set from the scheme. GradientBackdrop paints
 * its scheme's gradient. Scheme numbers above 7 leave each widget's colours unchanged.
 */
#include "ModalDriver.h"
#include "look/ColourScheme.h"
#include "look/GradientBackdrop.h"
#include "look/TxiEdit.h"
#include "look/WinColour.h"
#include "look/XiButton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::look;

namespace {

// Base is the palette role an edit box paints under its text, so it shows the colour the box
// currently uses.
QColor baseOf(const QWidget& w)
{
    return w.palette().color(QPalette::Base);
}

} // namespace

TEST(TxiEdit, StartsInInputSchemeZeroAndChangesColourOnFocus)
{
    TxiEdit edit;
    // Before any applyScheme the box already uses input scheme 0, whose background is white.
    EXPECT_EQ(toWinColour(baseOf(edit)), 0xFFFFFFu);
    EXPECT_FALSE(edit.hasFrame());

    edit.applyScheme(4);
    EXPECT_EQ(toWinColour(baseOf(edit)), 0xBFFFFFu);

    // Focus events straight to the box: no window manager needed to activate a window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // sendEvent delivers the event at once, so the palette change can be checked on the next line
    // without an event loop.
    QApplication::sendEvent(&edit, &focusIn);
    EXPECT_EQ(toWinColour(baseOf(edit)), 0x9EFEEBu);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focusOut);
    EXPECT_EQ(toWinColour(baseOf(edit)), 0xBFFFFFu);
}

TEST(TxiEdit, SchemeAboveSevenLeavesTheBox)
{
    TxiEdit edit;
    edit.applyScheme(7);
    // 8 is not an input scheme, so both the stored colours and the palette keep scheme 7's
    // background.
    edit.applyScheme(8);
    EXPECT_EQ(toWinColour(edit.colours().background), 0x000040u);
    EXPECT_EQ(toWinColour(baseOf(edit)), 0x000040u);
}

TEST(TxiEdit, RefusesTextWindows1250CannotHold)
{
    TxiEdit edit;
    tv::test::typeText(&edit, u"Zażółć"_s);
    EXPECT_EQ(edit.text(), u"Zażółć"_s);
    // insert goes through the same Windows-1250 check as typing; the whole insert is refused and
    // the text stays as it was.
    edit.insert(u"\U0001F600"_s); // an emoji has no Windows-1250 form
    EXPECT_EQ(edit.text(), u"Zażółć"_s);
}

TEST(XiButton, SpaceAndClickPressButEnterDoesNot)
{
    XiButton button(u"OK"_s);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST(XiButton, TakesTheSchemesColourSetAndPaints)
{
    XiButton button(u"Tak"_s);
    // A fixed size makes the sampled pixels (44,4) and (44,26) fall near the top and bottom of the
    // face.
    button.resize(89, 30);
    button.applyScheme(2);
    EXPECT_EQ(button.colourSetName(), u"csNeoSky"_s);
    // 9 is not a scheme, so the colour set taken from scheme 2 stays.
    button.applyScheme(9);
    EXPECT_EQ(button.colourSetName(), u"csNeoSky"_s);
    button.setColourSet(ButtonColourSet::csNeoRose);
    // The set name can also be read as the Qt property colourSetName.
    EXPECT_EQ(button.property("colourSetName").toString(), u"csNeoRose"_s);

    // The face is a gradient in the set's colours, not the platform's grey.
    const QImage face = button.grab().toImage();
    const QColor top = face.pixelColor(44, 4);
    const QColor bottom = face.pixelColor(44, 26);
    EXPECT_NE(top, bottom);
    EXPECT_GT(bottom.red(), bottom.blue()); // rose
}

TEST(GradientBackdrop, PaintsFromStartToEndColour)
{
    GradientBackdrop backdrop;
    backdrop.resize(100, 50);
    // The leftmost pixel is exactly the start colour. The rightmost may fall slightly short of the
    // end colour, so red is only checked to within 3 of 0xC0.
    backdrop.applyScheme(0); // horizontal: start at the left, end at the right
    const QImage image = backdrop.grab().toImage();
    EXPECT_EQ(toWinColour(image.pixelColor(0, 25)), 0xF3F3F3u);
    const QColor right = image.pixelColor(99, 25);
    EXPECT_NEAR(right.red(), 0xC0, 3);

    // Scheme 3 goes from 0xFFFFC4 to 0xEB945F. With red in the low byte the end colour's red is
    // 0x5F, so the middle row must be near that, and the top and bottom rows must match each
    // other.
    backdrop.applyScheme(3); // vertical 2: start colour at both edges, end colour in the middle
    const QImage mirrored = backdrop.grab().toImage();
    const QColor top = mirrored.pixelColor(50, 0);
    const QColor middle = mirrored.pixelColor(50, 25);
    const QColor bottom = mirrored.pixelColor(50, 49);
    EXPECT_NEAR(top.blue(), bottom.blue(), 8);
    EXPECT_NEAR(middle.red(), 0x5F, 8);
}

TEST(GradientBackdrop, SchemeAboveSevenKeepsTheDesignedColours)
{
    GradientBackdrop backdrop;
    // A new backdrop holds the designed colours; scheme 8 must keep them, while scheme 6 replaces
    // them and sets its own style.
    const QColor start = backdrop.startColour();
    const QColor end = backdrop.endColour();
    backdrop.applyScheme(8);
    EXPECT_EQ(backdrop.startColour(), start);
    EXPECT_EQ(backdrop.endColour(), end);
    backdrop.applyScheme(6);
    EXPECT_EQ(toWinColour(backdrop.startColour()), 0x00FF00u);
    EXPECT_EQ(backdrop.style(), GradientStyle::Vertical2);
}
