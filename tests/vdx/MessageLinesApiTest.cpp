// Messages and questions of several lines through the library's C header: the
// window takes the widest line and every line, and nothing lies over the text.
#include "ModalDriver.h"
#include "vdx.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Only the bold flag of this font is compared with the label's in the parametrized test, which
// measures with the label's own font; OneLineKeepsTheDesignedSizes measures with it directly.
QFont arial(int pixelSize, bool bold)
{
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Large enough that boundingRect never has to break or clip a line, so what it returns is the
// text's natural size.
const QRect Unbounded(0, 0, 100000, 100000);

// Width of the widest line as it is drawn (its advance rounded up).
int widestLine(const QString& text, const QFont& font)
{
    int widest = 0;
    // Each line is measured on its own and the maximum is kept; "ab\nabcdef" gives the width of
    // "abcdef".
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, QFontMetrics(font).boundingRect(Unbounded, 0, line).width());
    return widest;
}

// The window as it stood, in its own coordinates.
struct Seen
{
    // Size of the top-level widget the driver reported, not of its frame.
    QSize window;
    // Geometry of Label1 relative to the window, so its right and bottom can be compared with the
    // window size directly.
    QRect label;
    QString text;
    QFont font;
    // Stays false, like the other label fields, when no Label1 is found, so the wrap check then
    // fails instead of crashing.
    bool wraps = false;
    QList<QRect> below; // icon and buttons
};

// One window to open through the C header and the layout it must end up with.
struct Case
{
    // Printed with every failed check and by PrintTo, so a failure names the case.
    const char* what;
    // Object name the driver waits for while open() runs.
    QString window;
    // Calls the C function that shows the window; the driver's handler runs inside this call.
    std::function<void()> open;
    // The label text expected as Unicode, while open() passes the message as bytes.
    QString text;
    QFont font;
    // Takes the width of the widest line and returns the expected window width.
    std::function<int(int)> widthRule; // of the widest line, for a text that fits the screen
    // Window height for a single line; the test adds whatever the label needs beyond one line
    // height.
    int designedHeight;
    // Controls that must lie wholly below the label and inside the window, in the order look()
    // records them.
    QStringList below;
};

// Records the window's sizes and controls, then closes it; a control that is missing or hidden is
// left out of below, so the count check catches it.
Seen look(ModalWindow& w, const QStringList& below)
{
    Seen seen;
    seen.window = w.widget()->size();
    auto* label = w.find<QLabel>(u"Label1"_s);
    if (label) {
        seen.label = label->geometry();
        seen.text = label->text();
        seen.font = label->font();
        seen.wraps = label->wordWrap();
    }
    for (const QString& name : below) {
        QWidget* control = w.control(name);
        if (control && control->isVisibleTo(w.widget()))
            seen.below.append(control->geometry());
    }
    // Closing from the handler means the driver never has to close the window itself.
    w.close();
    return seen;
}

// What the label must show for NoticeBytes; the test compares it with the label text character by
// character.
const QString Notice = u"Utworzono bazy danych i użytkownika Administrator ze wszystkimi uprawnieniami.\n"
                       u"Hasło: 6fJq-2ZkL-pQ8w-Xe3T\n"
                       u"Zapisz je teraz: nie zostanie pokazane ponownie ani nigdzie zapisane."_s;
// The same notice as the byte string handed to Dok1 and Dok2.
const QByteArray NoticeBytes =
    "Utworzono bazy danych i u\xBFytkownika Administrator ze wszystkimi uprawnieniami.\n"
    "Has\xB3o: 6fJq-2ZkL-pQ8w-Xe3T\n"
    "Zapisz je teraz: nie zostanie pokazane ponownie ani nigdzie zapisane.";
// Has an empty line between the two parts, so the label has to be three lines high although only
// two carry text.
const QString Refused = u"Baza danych nie przyjęła zapisu rekordu:\n\nviolation of CHECK constraint "
                        u"\"CHK_SYM1\" on view or table \"P_PROD\""_s;
// Byte form of Refused; the literal is split so the hex escape ends before the letter that follows
// it.
const QByteArray RefusedBytes = "Baza danych nie przyj\xEA\xB3"
                                "a zapisu rekordu:\n\nviolation of CHECK constraint \"CHK_SYM1\" on view or "
                                "table \"P_PROD\"";

// Before every case it calls position with the same four numbers the two plain tests below use.
class MessageLines : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override { position(0, 0, 1024, 768); }
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

} // namespace

TEST_P(MessageLines, WindowHoldsEveryLineAboveItsIconAndButtons)
{
    const Case& c = GetParam();
    Seen seen;
    ModalDriver driver;
    // Registered before open() because the window appears, and must be handled, during that call.
    driver.expect(c.window, [&](ModalWindow& w) { seen = look(w, c.below); });
    c.open();
    ASSERT_TRUE(driver.done()) << c.what;

    EXPECT_EQ(seen.text, c.text) << c.what;
    // Each case expects word wrap to be on even though all its lines fit unbroken.
    EXPECT_TRUE(seen.wraps) << c.what;
    const QFontMetrics metrics(seen.font);
    EXPECT_EQ(seen.font.bold(), c.font.bold()) << c.what;
    // For the first case a widest line of 500 px gives max(500, 100) + 65 = 565; a line of 80 px
    // gives the minimum of 165.
    EXPECT_EQ(seen.window.width(), c.widthRule(widestLine(c.text, seen.font))) << c.what;
    // Every line, as the label draws it at its width, fits inside the label.
    const QRect drawn =
        metrics.boundingRect(QRect(0, 0, seen.label.width(), 100000), Qt::TextWordWrap, c.text);
    EXPECT_LE(drawn.height(), seen.label.height()) << c.what;
    // Equal to the unwrapped height, so the label is wide enough that no line is broken; for
    // Refused the empty middle line counts too.
    EXPECT_EQ(seen.label.height(), metrics.boundingRect(Unbounded, 0, c.text).height())
        << c.what << ": as high as its lines, none of them wrapped";
    // A label of height L in a font whose line height is h makes the window designedHeight + L -
    // h; a one-line label leaves the designed height.
    EXPECT_EQ(seen.window.height(), c.designedHeight + seen.label.height() - metrics.height()) << c.what;
    EXPECT_LE(seen.label.right(), seen.window.width()) << c.what;
    // Checked before the loop so a hidden or missing control cannot pass by being absent.
    ASSERT_EQ(seen.below.size(), c.below.size()) << c.what;
    for (const QRect& control : std::as_const(seen.below)) {
        EXPECT_GE(control.top(), seen.label.bottom()) << c.what << ": the last line is not covered";
        EXPECT_LE(control.bottom(), seen.window.height()) << c.what;
    }
}

// Dok1 and Dok2 get the widest line, at least 100, plus 65, and Dok2 never narrower than 376; the
// questions add 30 with minimums of 200 and 300; the alarm adds a fifth of the width, so a 250 px
// line gives 250 + 50 = 300, then 365. Cases are named by index, since their descriptions contain
// spaces and slashes.
INSTANTIATE_TEST_SUITE_P(
    MessageAndQuestionWindows, MessageLines,
    ::testing::Values(
        Case{"first-start notice",
             u"Tok1"_s,
             [] { Dok1(NoticeBytes.constData(), 1, 2, 1); },
             Notice,
             arial(15, false),
             [](int w) { return std::max(w, 100) + 65; },
             79,
             {u"Image2"_s, u"XiButton1"_s}},
        Case{"refused save, bold",
             u"Tok1"_s,
             [] { Dok1(RefusedBytes.constData(), 0, 2, 2); },
             Refused,
             arial(15, true),
             [](int w) { return std::max(w, 100) + 65; },
             79,
             {u"Image2"_s, u"XiButton1"_s}},
        Case{"Dok2 grows from its designed size",
             u"Tok1"_s,
             [] { Dok2(NoticeBytes.constData(), 0, 1, 0xFFFFFF, 0); },
             Notice,
             arial(15, false),
             [](int w) { return std::max(376, std::max(w, 100) + 65); },
             79,
             {u"Image2"_s, u"XiButton1"_s}},
        Case{"yes/no question",
             u"Ttaknie1"_s,
             [] {
                 Dtaknie1(
                     "Usun\xB9\xE6 rekord?\nProdukt zostanie usuni\xEAty razem z komentarzami i plikami.", 2);
             },
             u"Usunąć rekord?\nProdukt zostanie usunięty razem z komentarzami i plikami."_s,
             arial(15, false),
             [](int w) { return std::max(w + 30, 200) + 65; },
             66,
             {u"XiButton1"_s, u"XiButton2"_s}},
        Case{"yes/no/back question",
             u"Ttakniecancel"_s,
             [] { Dtakniecancel1("Zapisa\xE6 zmiany?\nOkno zostanie zamkni\xEAte.", 2); },
             u"Zapisać zmiany?\nOkno zostanie zamknięte."_s,
             arial(15, false),
             [](int w) { return std::max(w + 30, 300) + 65; },
             66,
             {u"XiButton1"_s, u"XiButton2"_s, u"XiButton3"_s}},
        Case{"alarm",
             u"Talarm2"_s,
             [] {
                 Dalarm2("Has\xB3"
                         "a nie s\xB9 takie same.\nWpisz oba jeszcze raz.",
                         2);
             },
             u"Hasła nie są takie same.\nWpisz oba jeszcze raz."_s,
             arial(13, true),
             [](int w) { return std::max(w + int(std::lround(w / 5.0)), 200) + 65; },
             58,
             {u"XiButton1"_s}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

// Eighty repeats of a word make the middle line far wider than the screen, so it has to break
// inside the label.
TEST(MessageLinesWide, ALineWiderThanTheScreenWrapsInsideIt)
{
    position(0, 0, 1024, 768);
    QByteArray words;
    for (int i = 0; i < 80; ++i)
        words += "s\xB3owo ";
    const QByteArray text = "Pierwsza linia\n" + words + "\nostatnia linia";
    // The bounds are taken from the primary screen's geometry rather than from the numbers passed
    // to position.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    Seen seen;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) { seen = look(w, {u"XiButton1"_s, u"Image2"_s}); });
    Dok1(text.constData(), 1, 2, 1);
    ASSERT_TRUE(driver.done());
    EXPECT_LE(seen.window.width(), screenWidth);
    // The window is expected to take nearly the whole screen width, within 100 px.
    EXPECT_GT(seen.window.width(), screenWidth - 100);
    const QFontMetrics metrics(seen.font);
    EXPECT_GE(seen.label.height(), 4 * metrics.height()) << "the long line takes at least two lines";
    EXPECT_LE(
        metrics.boundingRect(QRect(0, 0, seen.label.width(), 100000), Qt::TextWordWrap, seen.text).height(),
        seen.label.height());
    for (const QRect& control : std::as_const(seen.below))
        EXPECT_GE(control.top(), seen.label.bottom());
}

// A single line with trailing spaces; the width counts those spaces, since horizontalAdvance
// includes them.
TEST(MessageLinesOne, OneLineKeepsTheDesignedSizes)
{
    position(0, 0, 1024, 768);
    const QString text = u"Nazwa jest wymagana     "_s;
    QList<Seen> seen;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) { seen.append(look(w, {u"XiButton1"_s, u"Image2"_s})); });
    driver.expect(u"Ttaknie1"_s, [&](ModalWindow& w) { seen.append(look(w, {u"XiButton1"_s})); });
    Dok1("Nazwa jest wymagana     ", 0, 2, 2);
    // The two windows open one after the other, so seen[0] comes from Dok1 and seen[1] from
    // Dtaknie1.
    Dtaknie1("Nazwa jest wymagana     ", 2);
    ASSERT_EQ(seen.size(), 2);
    // Dok1 measures in the designed (normal) font even for bold text.
    EXPECT_EQ(seen[0].window,
              QSize(std::max(QFontMetrics(arial(15, false)).horizontalAdvance(text), 100) + 65, 79));
    // Unlike the multi-line cases, a single line leaves word wrap off.
    EXPECT_FALSE(seen[0].wraps);
    // The button sits at (64, 40), half the window wide and 33 high, and the 48 by 48 icon at (8,
    // 24); the order is that of the names passed to look.
    EXPECT_EQ(seen[0].below,
              (QList<QRect>{QRect(64, 40, seen[0].window.width() / 2, 33), QRect(8, 24, 48, 48)}));
    EXPECT_EQ(seen[1].window.height(), 66);
    // The question window keeps its height of 66 and its button at (64, 28), 89 by 30.
    EXPECT_EQ(seen[1].below, QList<QRect>{QRect(64, 28, 89, 30)});
}
