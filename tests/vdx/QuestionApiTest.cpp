// Question dialogs through the library's C header.
#include "ModalDriver.h"
#include "vdx.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

class QuestionApi : public ::testing::Test
{
protected:
    // Each test starts with the same placement area, 1024 by 768 at the origin, so the window
    // sizes measured below do not depend on an earlier test.
    void SetUp() override { position(0, 0, 1024, 768); }
};

// One scripted answer: the control to press and the value the dialog call must return for it.
struct Press
{
    const char* button; // objectName, or "close" for the close box
    int answer;
};

void pressOrClose(ModalWindow& w, const char* button)
{
    // Compared as bytes, so only the exact lower-case word "close" closes the window; any other
    // text is clicked as an objectName.
    if (QByteArray(button) == "close")
        w.close();
    else
        w.click(QString::fromLatin1(button));
}

} // namespace

TEST_F(QuestionApi, Taknie1AnswersAndSizes)
{
    int width = 0;
    ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [&](ModalWindow& w) {
        width = w.widget()->width();
        w.click(u"XiButton1"_s);
    });
    // With an empty question the text advance plus 30 stays under the 200 floor, so the expected
    // width is 200 + 65 = 265.
    EXPECT_EQ(Dtaknie1("", 2), 1);
    EXPECT_EQ(width, 265);

    // The same driver is reused; each pass queues one handler for the single window the next call
    // opens, and p.button labels a failing case.
    for (const Press& p : {Press{"XiButton1", 1}, Press{"XiButton2", 0}, Press{"close", 0}}) {
        driver.expect(u"Ttaknie1"_s, [&](ModalWindow& w) { pressOrClose(w, p.button); });
        EXPECT_EQ(Dtaknie1("Czy usun\xB9\xE6?", 2), p.answer) << p.button;
    }
    EXPECT_TRUE(driver.done());
}

TEST_F(QuestionApi, Taknie1WidthFollowsTheQuestion)
{
    const QString question = u"Czy na pewno usunąć zaznaczony produkt razem z jego opisami?"_s;
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(15);
    // The expected width applies the rule behind the 265 above: text advance in 15-pixel
    // Liberation Sans plus 30, floored at 200, then plus 65.
    const int expected = std::max(QFontMetrics(font).horizontalAdvance(question) + 30, 200) + 65;
    int width = 0;
    ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [&](ModalWindow& w) {
        width = w.widget()->width();
        w.click(u"XiButton2"_s);
    });
    EXPECT_EQ(Dtaknie1("Czy na pewno usun\xB9\xE6 zaznaczony produkt razem z jego opisami?", 0), 0);
    EXPECT_EQ(width, expected);
}

TEST_F(QuestionApi, TakNieCancelAnswersOneZeroMinusOne)
{
    int width = 0;
    ModalDriver driver;
    driver.expect(u"Ttakniecancel"_s, [&](ModalWindow& w) {
        width = w.widget()->width();
        w.click(u"XiButton3"_s);
    });
    // A null question is accepted; the third button answers -1, unlike the yes, no and close cases
    // below.
    EXPECT_EQ(Dtakniecancel1(nullptr, 2), -1);
    EXPECT_EQ(width, 365);

    for (const Press& p : {Press{"XiButton1", 1}, Press{"XiButton2", 0}, Press{"close", 0}}) {
        driver.expect(u"Ttakniecancel"_s, [&](ModalWindow& w) { pressOrClose(w, p.button); });
        EXPECT_EQ(Dtakniecancel1("Zapisa\xE6 zmiany?", 5), p.answer) << p.button;
    }
}

TEST_F(QuestionApi, Taknie2WithKeysAnswersEnterAndEsc)
{
    QString no;
    QString yes;
    ModalDriver driver;
    driver.expect(u"Ttaknie2"_s, [&](ModalWindow& w) {
        no = w.text(u"XiButton1"_s);
        yes = w.text(u"XiButton2"_s);
        // With keys on (third argument 1) the captions carry key hints and Return answers 1, as
        // the asserts below check.
        w.key(Qt::Key_Return);
    });
    EXPECT_EQ(Dtaknie2("Zamkn\xB9\xE6 program?", 2, 1), 1);
    EXPECT_EQ(no, u"[Esc] NIE"_s);
    EXPECT_EQ(yes, u"[Enter] TAK"_s);

    driver.expect(u"Ttaknie2"_s, [&](ModalWindow& w) { w.key(Qt::Key_Escape); });
    EXPECT_EQ(Dtaknie2("Zamkn\xB9\xE6 program?", 2, 1), 0);
    EXPECT_TRUE(driver.done());
}

TEST_F(QuestionApi, Taknie2WithoutKeysIgnoresEnterAndEsc)
{
    bool stillOpen = false;
    QString question;
    QString yes;
    ModalDriver driver;
    driver.expect(u"Ttaknie2"_s, [&](ModalWindow& w) {
        question = w.text(u"Panel2"_s);
        yes = w.text(u"XiButton2"_s);
        // With keys off neither key may end the dialog; stillOpen records that before the click
        // that actually closes it.
        w.key(Qt::Key_Return);
        w.key(Qt::Key_Escape);
        stillOpen = w.widget()->isVisible();
        w.click(u"XiButton2"_s);
    });
    EXPECT_EQ(Dtaknie2("Kontynuowa\xE6?", 0, 0), 1);
    EXPECT_TRUE(stillOpen);
    // The bytes passed to Dtaknie2 reach the panel as this Unicode text, and the yes caption has
    // no key hint.
    EXPECT_EQ(question, u"Kontynuować?"_s);
    EXPECT_EQ(yes, u"TAK"_s);

    driver.expect(u"Ttaknie2"_s, [&](ModalWindow& w) { w.click(u"XiButton1"_s); });
    EXPECT_EQ(Dtaknie2("Kontynuowa\xE6?", 0, 0), 0);
    // Closing from the title bar answers 0, the same as the no button.
    driver.expect(u"Ttaknie2"_s, [&](ModalWindow& w) { w.close(); });
    EXPECT_EQ(Dtaknie2("Kontynuowa\xE6?", 0, 0), 0);
}

TEST_F(QuestionApi, MiniMenuAnswersTheTagAndHidesUnusedItems)
{
    struct Seen
    {
        QSize size;
        bool third = false;
        bool fourth = false;
        QString caption;
    };
    Seen seen;
    ModalDriver driver;
    driver.expect(u"TMiniMenu"_s, [&](ModalWindow& w) {
        seen = {w.widget()->size(), w.control(u"XiButton3"_s)->isVisible(),
                w.control(u"XiButton4"_s)->isVisible(), w.widget()->windowTitle()};
        w.click(u"XiButton2"_s);
    });
    // Item count 2: items three and four ("x" and "y") are passed but hidden, and clicking item 2
    // answers its position, 2.
    EXPECT_EQ(Dminimenu1("Wybierz", "Drukuj", "Zapisz", "x", "y", 2, 2), 2);
    EXPECT_EQ(seen.size, QSize(200, 60));
    EXPECT_FALSE(seen.third);
    EXPECT_FALSE(seen.fourth);
    EXPECT_EQ(seen.caption, u"Wybierz"_s);

    driver.expect(u"TMiniMenu"_s, [&](ModalWindow& w) {
        seen.size = w.widget()->size();
        seen.third = w.control(u"XiButton3"_s)->isVisible();
        seen.fourth = w.control(u"XiButton4"_s)->isVisible();
        w.click(u"XiButton3"_s);
    });
    EXPECT_EQ(Dminimenu1("Wybierz", "a", "b", "c", "d", 3, 2), 3);
    // The expected heights grow by 20 pixels for each shown item: 60 for two, 80 for three, 100
    // for four.
    EXPECT_EQ(seen.size.height(), 80);
    EXPECT_TRUE(seen.third);
    EXPECT_FALSE(seen.fourth);

    driver.expect(u"TMiniMenu"_s, [&](ModalWindow& w) {
        seen.size = w.widget()->size();
        // XiButton5 is not one of the four items; like the close box below, it answers 0.
        w.click(u"XiButton5"_s);
    });
    EXPECT_EQ(Dminimenu1("Wybierz", "a", "b", "c", "d", 4, 2), 0);
    EXPECT_EQ(seen.size.height(), 100);

    driver.expect(u"TMiniMenu"_s, [&](ModalWindow& w) { w.close(); });
    EXPECT_EQ(Dminimenu1("Wybierz", "a", "b", "c", "d", 4, 2), 0);
}

TEST_F(QuestionApi, MiniMenuWithEqualLengthsMeasuresItemTwo)
{
    // Same number of characters, very different widths: the window follows item 2.
    const QString wide(24, u'W');
    const QString narrow(24, u'i');
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    // These asserts put the strings on either side of 100 pixels, so narrow + 100 falls under the
    // 200 floor and wide + 100 does not; without that the two widths could not tell item 1 from
    // item 2.
    ASSERT_GE(metrics.horizontalAdvance(wide), 100);
    ASSERT_LT(metrics.horizontalAdvance(narrow), 100);

    QList<int> widths;
    ModalDriver driver;
    for (int i = 0; i < 2; ++i) {
        driver.expect(u"TMiniMenu"_s, [&](ModalWindow& w) {
            widths.append(w.widget()->width());
            w.click(u"XiButton1"_s);
        });
    }
    // Item 1 is wide but item 2 is narrow, so the width stays at the 200 floor.
    EXPECT_EQ(Dminimenu1("M", wide.toLatin1().constData(), narrow.toLatin1().constData(), "", "", 2, 0), 1);
    EXPECT_EQ(Dminimenu1("M", narrow.toLatin1().constData(), wide.toLatin1().constData(), "", "", 2, 0), 1);
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(widths[0], 200);
    // Now item 2 is the wide one, and the width is its advance plus 100.
    EXPECT_EQ(widths[1], metrics.horizontalAdvance(wide) + 100);
}
