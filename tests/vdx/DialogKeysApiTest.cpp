// Enter and Esc in the message boxes and questions, through the library's C
// header, pressed where the user's focus is.
#include "ModalDriver.h"
#include "vdx.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// One key test: the window class to expect, the keys to press, the call that opens the window and
// the value that call must return.
struct KeyCase
{
    const char* what;
    QString window;
    QList<Qt::Key> keys; // pressed in turn on the focused control
    std::function<int()> open;
    int answer; // what the call returns (messages: 0)
};

class DialogKeys : public ::testing::TestWithParam<KeyCase>
{
protected:
    void SetUp() override { position(0, 0, 1024, 768); }
};

// Message boxes return nothing, so this wraps them to match the int-returning open callback,
// always giving 0.
int message(const std::function<void()>& show)
{
    show();
    return 0;
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.what;
}

} // namespace

TEST_P(DialogKeys, CloseTheWindowWithTheirAnswer)
{
    const KeyCase& c = GetParam();
    // Set from the window's visibility after the keys. If the keys did not close the window, the
    // handler closes it so the call can still return and the check below reports the failure.
    bool closedByKeys = false;
    ModalDriver driver;
    driver.expect(c.window, [&](ModalWindow& w) {
        for (Qt::Key key : c.keys)
            w.key(key);
        closedByKeys = !w.widget()->isVisible();
        if (!closedByKeys)
            w.close();
    });
    // The handler queued above runs while this call has its window open.
    const int answer = c.open();
    EXPECT_TRUE(driver.done()) << c.what;
    EXPECT_TRUE(closedByKeys) << c.what;
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(driver.forcedCloses(), 0) << c.what;
}

// Enter, keypad Enter and Esc each close the message boxes, which give 0. In the questions, Enter
// takes the focused first answer and returns 1: Tak, or the first menu item. Esc takes the
// backing-out answer: 0 for Nie or Anuluj, and -1 for Cofnij. Tab moves focus to Nie, so the
// following Enter returns 0. Cases are named by index, and PrintTo shows the description.
INSTANTIATE_TEST_SUITE_P(
    MessagesAndQuestions, DialogKeys,
    ::testing::Values(KeyCase{"Dok1 Enter",
                              u"Tok1"_s,
                              {Qt::Key_Return},
                              [] { return message([] { Dok1("Uwaga", 0, 2, 2); }); },
                              0},
                      KeyCase{"Dok1 keypad Enter",
                              u"Tok1"_s,
                              {Qt::Key_Enter},
                              [] { return message([] { Dok1("a\nb", 1, 2, 1); }); },
                              0},
                      KeyCase{"Dok1 Esc",
                              u"Tok1"_s,
                              {Qt::Key_Escape},
                              [] { return message([] { Dok1("Uwaga", 0, 2, 2); }); },
                              0},
                      KeyCase{"Dok2 Esc",
                              u"Tok1"_s,
                              {Qt::Key_Escape},
                              [] { return message([] { Dok2("Uwaga", 0, 1, 0xFFFFFF, 0); }); },
                              0},
                      KeyCase{"Dok4 Esc",
                              u"Tok4"_s,
                              {Qt::Key_Escape},
                              [] { return message([] { Dok4("Info", "a", "b", "c", "d", 200, 2); }); },
                              0},
                      KeyCase{"Dalarm2 Enter",
                              u"Talarm2"_s,
                              {Qt::Key_Return},
                              [] { return message([] { Dalarm2("Alarm", 2); }); },
                              0},
                      KeyCase{"Dalarm2 Esc",
                              u"Talarm2"_s,
                              {Qt::Key_Escape},
                              [] { return message([] { Dalarm2("Alarm", 2); }); },
                              0},
                      KeyCase{"Dtaknie1 Enter answers Tak",
                              u"Ttaknie1"_s,
                              {Qt::Key_Return},
                              [] { return int(Dtaknie1("Usun\xB9\xE6?", 2)); },
                              1},
                      KeyCase{"Dtaknie1 Esc answers Nie",
                              u"Ttaknie1"_s,
                              {Qt::Key_Escape},
                              [] { return int(Dtaknie1("Usun\xB9\xE6?", 2)); },
                              0},
                      KeyCase{"Dtaknie1 Tab to Nie, then Enter",
                              u"Ttaknie1"_s,
                              {Qt::Key_Tab, Qt::Key_Return},
                              [] { return int(Dtaknie1("Usun\xB9\xE6?", 2)); },
                              0},
                      KeyCase{"Dtakniecancel1 Enter answers Tak",
                              u"Ttakniecancel"_s,
                              {Qt::Key_Return},
                              [] { return Dtakniecancel1("Zapisa\xE6?", 2); },
                              1},
                      KeyCase{"Dtakniecancel1 Esc answers Cofnij",
                              u"Ttakniecancel"_s,
                              {Qt::Key_Escape},
                              [] { return Dtakniecancel1("Zapisa\xE6?", 2); },
                              -1},
                      KeyCase{"Dminimenu1 Enter takes the first item",
                              u"TMiniMenu"_s,
                              {Qt::Key_Return},
                              [] { return int(Dminimenu1("Menu", "jeden", "dwa", "", "", 2, 2)); },
                              1},
                      KeyCase{"Dminimenu1 Esc answers Anuluj",
                              u"TMiniMenu"_s,
                              {Qt::Key_Escape},
                              [] { return int(Dminimenu1("Menu", "jeden", "dwa", "", "", 2, 2)); },
                              0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::to_string(info.index); });

// Enter answers with the focused button, so XiButton1 must hold the focus when the question opens.
// The handler then presses XiButton2 (Nie) so the call returns 0.
TEST(DialogKeysFocus, TheFirstAnswerHasTheFocusWhenTheQuestionOpens)
{
    // This plain test has no fixture, so it sets the same screen area as the parameterized suite
    // itself.
    position(0, 0, 1024, 768);
    QString focused;
    ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [&](ModalWindow& w) {
        QWidget* focus = w.widget()->focusWidget();
        focused = focus ? focus->objectName() : QString();
        w.click(u"XiButton2"_s);
    });
    EXPECT_EQ(Dtaknie1("?", 2), 0);
    EXPECT_EQ(focused, u"XiButton1"_s) << "Enter answers what the focus shows";
}
