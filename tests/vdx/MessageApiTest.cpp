// Message dialogs through the library's C header, driven like a user would.
#include "ModalDriver.h"
#include "vdx.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// The dialogs are designed in Arial; Liberation Sans has its metrics.
int textWidth(const QString& text, int pixelSize, bool bold)
{
    // The family must be installed for these widths to match the dialogs' layout; the Ok1 growth
    // test checks that the label really uses it.
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return QFontMetrics(font).horizontalAdvance(text);
}

class MessageApi : public ::testing::Test
{
protected:
    // Resets the placement rectangle before every test, so the rectangle set in
    // CentresOnThePlacementRectangle does not carry over.
    void SetUp() override { position(0, 0, 0, 0); }
};

} // namespace

// With empty text the width is the 100 minimum plus 65, which is 165, and the button takes half of
// it, 82 by integer division.
TEST_F(MessageApi, Ok1WithEmptyTextIs165WideWithAn82WideButton)
{
    QSize size;
    int buttonWidth = 0;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        size = w.widget()->size();
        buttonWidth = w.control(u"XiButton1"_s)->width();
        w.click(u"XiButton1"_s);
    });
    Dok1("", 1, 2, 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(size, QSize(165, 79));
    EXPECT_EQ(buttonWidth, 82);
}

TEST_F(MessageApi, Ok1WithANullTextShowsEmptyText)
{
    QString shown = u"not read"_s;
    int width = 0;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        shown = w.text(u"Label1"_s);
        width = w.widget()->width();
        w.click(u"XiButton1"_s);
    });
    Dok1(nullptr, 0, 2, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(width, 165);
}

// The width is the label text width at 15 px regular, at least 100, plus 65; the test requires
// this text to pass the 165 minimum, and the button again takes half.
TEST_F(MessageApi, Ok1GrowsWithItsTextInTheLabelFont)
{
    const QString text = u"Nie można zapisać pliku konfiguracji programu."_s;
    const QByteArray win1250 = "Nie mo\xBF"
                               "na zapisa\xE6 pliku konfiguracji programu."; // the same text in Windows-1250
    int width = 0;
    int buttonWidth = 0;
    QString shown;
    QString family;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        width = w.widget()->width();
        buttonWidth = w.control(u"XiButton1"_s)->width();
        shown = w.text(u"Label1"_s);
        family = QFontInfo(w.control(u"Label1"_s)->font()).family();
        w.click(u"XiButton1"_s);
    });
    Dok1(win1250.constData(), 1, 2, 1);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(family, u"Liberation Sans"_s);
    const int expected = std::max(textWidth(text, 15, false), 100) + 65;
    EXPECT_GT(expected, 165);
    EXPECT_EQ(width, expected);
    EXPECT_EQ(buttonWidth, expected / 2);
}

TEST_F(MessageApi, ZeroRectangleCentresOnTheScreensTopLeftCorner)
{
    QPoint at;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        at = w.widget()->pos();
        w.click(u"XiButton1"_s);
    });
    Dok1("", 1, 0, 0);
    // A zero rectangle puts the centre at (0,0), so a 165 x 79 window sits at (-165/2, -79/2) =
    // (-82, -39).
    EXPECT_EQ(at, QPoint(-82, -39)); // half outside the screen
}

// Rectangle 100,200,800,600 has its centre at (500,500), so the 265-wide alarm's left edge is 500
// - 132 = 368.
TEST_F(MessageApi, CentresOnThePlacementRectangle)
{
    position(100, 200, 800, 600);
    QRect geometry;
    ModalDriver driver;
    driver.expect(u"Talarm2"_s, [&](ModalWindow& w) {
        // Left and top are those of the whole window, frame included.
        geometry = QRect(w.widget()->pos(), w.widget()->size());
        w.click(u"XiButton1"_s);
    });
    Dalarm2("Uwaga", 3);
    EXPECT_EQ(geometry.width(), 265);
    EXPECT_EQ(geometry.left(), 100 + 400 - 265 / 2);
    EXPECT_EQ(geometry.top(), 200 + 300 - geometry.height() / 2);
}

// The last Dok1 argument 3 hides Image2, while 2 shows it.
TEST_F(MessageApi, Ok1IconThreeShowsNoPicture)
{
    bool iconThreeShown = true;
    bool iconTwoShown = false;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        iconThreeShown = w.control(u"Image2"_s)->isVisible();
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        iconTwoShown = w.control(u"Image2"_s)->isVisible();
        w.click(u"XiButton1"_s);
    });
    Dok1("Brak", 1, 2, 3);
    Dok1("B\xB3\xB9"
         "d",
         1, 2, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(iconThreeShown);
    EXPECT_TRUE(iconTwoShown);
}

// With the third argument 7 the gradient starts at 0x80FF80, the buttons use csNeoRed and the
// label text is red; 8 and 200 both keep the designed look.
TEST_F(MessageApi, SchemeColoursReachBackdropButtonAndLabel)
{
    struct Seen
    {
        QColor start;
        QString buttons;
        QColor text;
    };
    QList<Seen> seen;
    ModalDriver driver;
    for (int i = 0; i < 3; ++i) {
        driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
            seen.append({w.control(u"AbGradient1"_s)->property("startColour").value<QColor>(),
                         w.control(u"XiButton1"_s)->property("colourSetName").toString(),
                         w.control(u"Label1"_s)->palette().color(QPalette::WindowText)});
            w.click(u"XiButton1"_s);
        });
    }
    Dok1("a", 1, 7, 1);
    Dok1("a", 1, 8, 1);
    Dok1("a", 1, 200, 1);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].start, QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(seen[0].buttons, u"csNeoRed"_s);
    EXPECT_EQ(seen[0].text, QColor(0xFF, 0x00, 0x00));
    // Above 7 the designed look stays, the same for every such number.
    EXPECT_NE(seen[1].start, seen[0].start);
    EXPECT_EQ(seen[1].start, seen[2].start);
    EXPECT_EQ(seen[1].buttons, u"csNeoSilver"_s);
}

// The colour argument 0x0000FF comes out as QColor(255,0,0), so red is taken from the lowest byte;
// the window stays 376 x 79 and shows its icon.
TEST_F(MessageApi, Ok2KeepsItsDesignedSizeAndTakesTheWindowColour)
{
    QSize size;
    QColor colour;
    bool iconShown = false;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        size = w.widget()->size();
        colour = w.widget()->palette().color(QPalette::Window);
        iconShown = w.control(u"Image2"_s)->isVisible();
        w.click(u"XiButton1"_s);
    });
    Dok2("Komunikat", 0, 1, 0x0000FF, 0);
    EXPECT_EQ(size, QSize(376, 79));
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_TRUE(iconShown);
}

// A width of 150 yields a 209-wide window, while 151 is used as it is; the button's left edge is
// width/2 - 40, for example 209/2 - 40 = 64. The null line shows empty, each line gets a leading
// space, and the 300-character line is cut to 255.
TEST_F(MessageApi, Ok4WidthRuleAndFourCutLines)
{
    const QByteArray longLine(300, 'x');
    struct Seen
    {
        int width = 0;
        int buttonLeft = 0;
        QString caption;
        QString memo;
    };
    QList<Seen> seen;
    ModalDriver driver;
    for (int i = 0; i < 2; ++i) {
        driver.expect(u"Tok4"_s, [&](ModalWindow& w) {
            seen.append({w.widget()->width(), w.control(u"XiButton1"_s)->x(), w.widget()->windowTitle(),
                         w.text(u"Memo1"_s)});
            if (seen.size() == 1)
                w.click(u"XiButton1"_s);
            else
                w.key(Qt::Key_Return); // the window previews keys
        });
    }
    Dok4("Informacja", "pierwsza", nullptr, longLine.constData(), "czwarta", 150, 2);
    Dok4("Informacja", "a", "b", "c", "d", 151, 2);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].width, 209);
    EXPECT_EQ(seen[0].buttonLeft, 209 / 2 - 40);
    EXPECT_EQ(seen[0].caption, u"Informacja"_s);
    EXPECT_EQ(seen[0].memo, u" pierwsza\n \n "_s + QString(255, u'x') + u"\n czwarta"_s);
    EXPECT_EQ(seen[1].width, 151);
    EXPECT_EQ(seen[1].buttonLeft, 151 / 2 - 40);
}

// Empty text gives max(0, 200) + 65 = 265. Otherwise the width is the bold 13 px text width w plus
// w/5 rounded, at least 200, plus 65.
TEST_F(MessageApi, AlarmSizesFromItsBoldText)
{
    QList<int> widths;
    ModalDriver driver;
    for (int i = 0; i < 2; ++i) {
        driver.expect(u"Talarm2"_s, [&](ModalWindow& w) {
            widths.append(w.widget()->width());
            w.click(u"XiButton1"_s);
        });
    }
    const QString text = u"Hasła nie są takie same, spróbuj jeszcze raz  "_s;
    Dalarm2("", 2);
    Dalarm2("Has\xB3"
            "a nie s\xB9 takie same, spr\xF3"
            "buj jeszcze raz  ",
            2);
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(widths[0], 265);
    const int w = textWidth(text, 13, true);
    EXPECT_EQ(widths[1], std::max(w + int(std::lround(w / 5.0)), 200) + 65);
}

// Scheme 8 keeps yellow label text over a dark gradient whose start colour has a lightness below
// 80.
TEST_F(MessageApi, AlarmAboveSchemeSevenKeepsYellowTextOnItsDarkDesign)
{
    QColor text;
    QColor backdrop;
    ModalDriver driver;
    driver.expect(u"Talarm2"_s, [&](ModalWindow& w) {
        text = w.control(u"Label1"_s)->palette().color(QPalette::WindowText);
        backdrop = w.control(u"AbGradient1"_s)->property("startColour").value<QColor>();
        w.click(u"XiButton1"_s);
    });
    Dalarm2("Uwaga", 8);
    EXPECT_EQ(text, QColor(Qt::yellow));
    EXPECT_LT(backdrop.lightness(), 80);
}
