/*
 * Drives the password windows that Dpass and Dsetpass open, using ModalDriver: each test queues
 * handlers for the window names it expects, in order, then makes the C call and checks its
 * returned text or the pointer it fills. Handlers type into the edits and press buttons or keys by
 * object name; after each call the tests check that every expectation was used and that the driver
 * never had to close a window itself. A mismatch in Dsetpass brings up an alarm and then TSetPass
 * again with both boxes empty, so that test queues three windows. The last test makes both calls
 * fail through VDX_TEST_THROW and expects the error box and an empty answer.
 */
#include "ModalDriver.h"
#include "vdx.h"

#include <QLineEdit>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using tv::test::ModalDriver;
using tv::test::ModalWindow;
using namespace Qt::StringLiterals;

namespace {

TEST(DpassApi, EnterReturnsTheTypedPasswordExactly)
{
    ModalDriver driver;
    driver.expect(u"TPass"_s, [](ModalWindow& w) {
        auto* edit = w.find<QLineEdit>(u"xiEdit1"_s);
        ASSERT_TRUE(edit);
        // The edit must hide what is typed.
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(w.widget()->windowTitle(), u"Hasło"_s);
        w.type(u"xiEdit1"_s, u"Tajne1"_s);
        w.key(Qt::Key_Return, u"xiEdit1"_s);
    });
    // The returned C string is copied into a std::string at once and compared byte for byte.
    EXPECT_EQ(std::string(Dpass(2)), "Tajne1");
    EXPECT_TRUE(driver.done());
    // Zero means the handler's own keypress ended the window.
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(DpassApi, EnterWithNothingTypedReturnsEmptyText)
{
    ModalDriver driver;
    // Keypad Enter must answer just as Return does.
    driver.expect(u"TPass"_s, [](ModalWindow& w) { w.key(Qt::Key_Enter, u"xiEdit1"_s); });
    // With nothing typed the answer is an empty string, not a null pointer.
    EXPECT_EQ(std::string(Dpass(0)), "");
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(DpassApi, CloseBoxKeepsWhatWasTypedAndOkButtonCloses)
{
    {
        ModalDriver driver;
        driver.expect(u"TPass"_s, [](ModalWindow& w) {
            w.type(u"xiEdit1"_s, u"abc"_s);
            w.close();
        });
        // The inner scope destroys the first driver before the second one starts waiting.
        EXPECT_EQ(std::string(Dpass(7)), "abc");
    }
    ModalDriver driver;
    driver.expect(u"TPass"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"zółw"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(std::string(Dpass(9)), "z\xf3\xb3w") << "Windows-1250 bytes";
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(DsetpassApi, MismatchAlarmsAndEmptiesThenMatchIsAccepted)
{
    ModalDriver driver;
    driver.expect(u"TSetPass"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"abc"_s);
        w.type(u"xiEdit2"_s, u"abd"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Talarm2"_s, [](ModalWindow& w) {
        // The alarm text is compared exactly, including its two trailing spaces.
        EXPECT_EQ(w.text(u"Label1"_s), u"Hasła nie są takie same  "_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"TSetPass"_s, [](ModalWindow& w) {
        // After the alarm both boxes come back empty.
        EXPECT_EQ(w.text(u"xiEdit1"_s), u""_s);
        EXPECT_EQ(w.text(u"xiEdit2"_s), u""_s);
        w.type(u"xiEdit1"_s, u"abc"_s);
        // This differs from the first box only in case and no second alarm is queued, so the boxes
        // are compared without regard to case and the answer keeps the first box's spelling.
        w.type(u"xiEdit2"_s, u"ABC"_s);
        w.click(u"XiButton1"_s);
    });
    // A non-empty starting value shows that Dsetpass wrote the pointer even when the answer is
    // empty.
    const char* result = "untouched";
    Dsetpass(&result, 2);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result), "abc") << "the answer is the first box exactly as typed";
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(DsetpassApi, OkWithEmptyFirstBoxDoesNothing)
{
    ModalDriver driver;
    driver.expect(u"TSetPass"_s, [](ModalWindow& w) {
        w.type(u"xiEdit2"_s, u"abc"_s);
        w.click(u"XiButton1"_s);
        // OK with an empty first box leaves the window open; XiButton2 then cancels, which gives
        // the empty answer.
        EXPECT_TRUE(w.widget()->isVisible()) << "the window stays open";
        w.click(u"XiButton2"_s);
    });
    const char* result = "untouched";
    Dsetpass(&result, 3);
    EXPECT_EQ(std::string(result), "");
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// "Zrezygnuj", the close box and Esc all cancel; Enter in a box answers "OK".
TEST(DsetpassApi, CancelOrCloseGivesEmptyTextAndEnterConfirms)
{
    enum class Way
    {
        Zrezygnuj,
        CloseBox,
        Esc,
        Enter
    };
    // Each way gets its own driver and call; the key is sent to the second box, the one typed into
    // last.
    for (const Way way : {Way::Zrezygnuj, Way::CloseBox, Way::Esc, Way::Enter}) {
        ModalDriver driver;
        driver.expect(u"TSetPass"_s, [way](ModalWindow& w) {
            w.type(u"xiEdit1"_s, u"abc"_s);
            w.type(u"xiEdit2"_s, u"abc"_s);
            if (way == Way::CloseBox)
                w.close();
            else if (way == Way::Zrezygnuj)
                w.click(u"XiButton2"_s);
            else
                w.key(way == Way::Esc ? Qt::Key_Escape : Qt::Key_Return, u"xiEdit2"_s);
        });
        const char* result = "untouched";
        Dsetpass(&result, 1);
        // The failure message prints the way as a number, 0 for Zrezygnuj up to 3 for Enter.
        EXPECT_EQ(std::string(result), way == Way::Enter ? "abc" : "") << int(way);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.forcedCloses(), 0);
    }
}

TEST(DsetpassApi, NullResultPointerIsTolerated)
{
    ModalDriver driver;
    driver.expect(u"TSetPass"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"x"_s);
        w.type(u"xiEdit2"_s, u"x"_s);
        w.click(u"XiButton1"_s);
    });
    // Only the window's handling is checked here, since there is no pointer to read back.
    Dsetpass(nullptr, 2);
    EXPECT_TRUE(driver.done());
}

TEST(PasswordApi, FailingWindowGivesEmptyTextAndTheErrorBox)
{
    for (const char* name : {"Dpass", "Dsetpass"}) {
        ::setenv("VDX_TEST_THROW", name, 1);
        ModalDriver driver;
        driver.expect(u"VdxErrorBox"_s, [](ModalWindow& w) {
            // The error box text must start with this prefix.
            EXPECT_TRUE(w.text(u"qt_msgbox_label"_s).startsWith(u"Error in Vdialog1DLL: "_s));
            w.close();
        });
        const char* result = "untouched";
        if (std::string(name) == "Dpass")
            result = Dpass(2);
        else
            Dsetpass(&result, 2);
        ::unsetenv("VDX_TEST_THROW");
        // Both functions answer empty text when the window fails.
        EXPECT_EQ(std::string(result), "") << name;
        EXPECT_TRUE(driver.done()) << name;
    }
}

} // namespace
