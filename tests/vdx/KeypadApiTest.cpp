// Dcalcgetnum and Dcalcgetint driven by their keys through the C header.
#include "ApiFixture.h"

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

using KeypadApi = ViewApiTest;

// Panel1 first shows the start value 12, and each - flips the sign; a third - before OK makes the
// answer -12.
TEST_F(KeypadApi, MinusTwiceTogglesTheSignAndOkAnswersTheEntry)
{
    QStringList shown;
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [&](ModalWindow& w) {
        shown << w.text(u"Panel1"_s);
        press(w, {u"-"});
        shown << w.text(u"Panel1"_s);
        press(w, {u"-"});
        shown << w.text(u"Panel1"_s);
        press(w, {u"-", u"OK"});
    });
    EXPECT_FLOAT_EQ(Dcalcgetnum("Ilość", 0, 0, 12.0f, 2, 0), -12.0f);
    EXPECT_EQ(shown, (QStringList{u"12"_s, u"-12"_s, u"12"_s}));
}

// After C, digits are appended to "0", and the second point is ignored, giving 03.25. Back drops
// the last character, giving 03.2, and + 1 adds one, giving 4.2.
TEST_F(KeypadApi, DigitsPointBackspaceAndPlusOne)
{
    QStringList shown;
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [&](ModalWindow& w) {
        press(w, {u"C"});
        shown << w.text(u"Panel1"_s);
        press(w, {u"3", u".", u".", u"2", u"5"});
        shown << w.text(u"Panel1"_s);
        w.click(u"XiButtonBack"_s);
        shown << w.text(u"Panel1"_s);
        press(w, {u"+ 1"});
        shown << w.text(u"Panel1"_s);
        press(w, {u"OK"});
    });
    EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 1.5f, 2, 0), 4.2f);
    // "C" gives "0"; digits go after it as typed.
    EXPECT_EQ(shown, (QStringList{u"0"_s, u"03.25"_s, u"03.2"_s, u"4.2"_s}));
}

// The first Back removes the only digit of 8, and the second finds the panel empty and changes
// nothing; 7 then OK answers 7.
TEST_F(KeypadApi, BackspaceOnAnEmptyEntryDoesNothing)
{
    QStringList shown;
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [&](ModalWindow& w) {
        w.click(u"XiButtonBack"_s);
        shown << w.text(u"Panel1"_s);
        w.click(u"XiButtonBack"_s);
        shown << w.text(u"Panel1"_s);
        press(w, {u"7", u"OK"});
    });
    EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 8.0f, 2, 0), 7.0f);
    EXPECT_EQ(shown, (QStringList{QString(), QString()}));
}

// Anuluj answers the start value 2.25, while the close box answers 0 even with 9 typed.
TEST_F(KeypadApi, CancelGivesTheStartValueAndTheCloseBoxZero)
{
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [](ModalWindow& w) { press(w, {u"9", u"Anuluj"}); });
    driver.expect(u"TCalcGetNum"_s, [](ModalWindow& w) {
        press(w, {u"9"});
        w.close();
    });
    EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 2.25f, 2, 0), 2.25f);
    EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 2.25f, 2, 0), 0.0f);
}

// C gives 0, Back empties the panel, and - leaves just "-", which is no number, so OK is refused
// and the window stays visible; 6 then OK answers -6.
TEST_F(KeypadApi, AnEntryThatIsNoNumberKeepsTheWindowOpen)
{
    int okClicks = 0;
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [&](ModalWindow& w) {
        press(w, {u"C"});
        w.click(u"XiButtonBack"_s);
        press(w, {u"-", u"OK"});
        ++okClicks;
        EXPECT_TRUE(w.widget()->isVisible());
        press(w, {u"6", u"OK"});
    });
    EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 1.0f, 2, 0), -6.0f);
    EXPECT_EQ(okClicks, 1);
}

// The whole-number keypad hides the point and minus keys, and two presses of - 1 take 40 down to
// 38.
TEST_F(KeypadApi, WholeNumberKeypadHidesPointAndMinus)
{
    bool pointShown = true;
    bool minusShown = true;
    QString shown;
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [&](ModalWindow& w) {
        pointShown = w.find<QWidget>(u"XiButtonDot"_s)->isVisible();
        minusShown = w.find<QWidget>(u"XiButtonMinus"_s)->isVisible();
        shown = w.text(u"Panel1"_s);
        press(w, {u"- 1", u"- 1", u"OK"});
    });
    EXPECT_EQ(Dcalcgetint("", 0, 0, 40, 2, 0), 38);
    EXPECT_FALSE(pointShown);
    EXPECT_FALSE(minusShown);
    EXPECT_EQ(shown, u"40"_s);
}

// As with the decimal keypad, Anuluj answers the start value -3 and the close box answers 0.
TEST_F(KeypadApi, WholeNumberKeypadCancelAndCloseBox)
{
    ModalDriver driver;
    driver.expect(u"TCalcGetNum"_s, [](ModalWindow& w) { press(w, {u"5", u"Anuluj"}); });
    driver.expect(u"TCalcGetNum"_s, [](ModalWindow& w) { w.close(); });
    EXPECT_EQ(Dcalcgetint("", 0, 0, -3, 2, 0), -3);
    EXPECT_EQ(Dcalcgetint("", 0, 0, -3, 2, 0), 0);
}

} // namespace
