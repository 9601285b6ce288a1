// The on-screen keyboard through its export.
#include "ModalDriver.h"
#include "zrforms.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {
// The returned bytes are read as Latin-1 and copied into a QString at once, because the export's
// buffer is overwritten by its next call.
QString keyboard(const char* prompt, uint8_t password)
{
    return QString::fromLatin1(QDLLTSKEY(prompt, password));
}
} // namespace

// Trace: q; shift makes only the next key capital, W, and clears itself, so 1 stays 1; space; caps
// gives A; shift under caps yields the plain 2, which backspace then removes; caps shows the
// shifted captions, so Key4_9 types ?. The result is "qW1 A?".
TEST(KeyboardApi, KeysTypeIntoTheEditBoxAndOkReturnsTheText)
{
    ModalDriver driver;
    QString caption;
    QString shiftedCaption;
    QString capsStyle;
    driver.expect(u"TZR_DLL_TKeyboard"_s, [&](ModalWindow& w) {
        caption = w.widget()->windowTitle();
        w.click(u"Key2_0"_s);    // q
        w.click(u"KeyShiftL"_s); // one capital
        // Read while shift is active, so the digit key's caption has changed to "!".
        shiftedCaption = w.text(u"Key1_1"_s);
        w.click(u"Key2_1"_s); // W
        w.click(u"Key1_1"_s); // 1, shift was cleared by W
        w.click(u"KeySpace"_s);
        w.click(u"KeyCaps"_s);
        capsStyle = w.control(u"KeyCaps"_s)->styleSheet();
        w.click(u"Key3_0"_s);    // A
        w.click(u"KeyShiftR"_s); // shift under caps: normal form
        w.click(u"Key1_2"_s);    // 2
        w.click(u"KeyBack"_s);
        w.click(u"Key4_9"_s); // ? (caps shows the shifted captions)
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(keyboard("Podaj tekst", 0), u"qW1 A?"_s);
    EXPECT_EQ(caption, u"Podaj tekst"_s);
    EXPECT_EQ(shiftedCaption, u"!"_s);
    // The caps key is marked active through a red colour in its style sheet.
    EXPECT_TRUE(capsStyle.contains(u"#d00000"_s)) << capsStyle.toStdString();
}

// In password mode the edit box masks each character with # while the export still returns the
// plain text typed.
TEST(KeyboardApi, PasswordModeShowsHashesAndReturnsTheText)
{
    ModalDriver driver;
    QString shown;
    driver.expect(u"TZR_DLL_TKeyboard"_s, [&](ModalWindow& w) {
        w.click(u"Key2_0"_s);
        w.click(u"Key2_1"_s);
        w.click(u"Key1_3"_s);
        shown = w.find<QLineEdit>(u"Edit1"_s)->displayText();
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(keyboard("Podaj Hasło", 1), u"qw3"_s);
    EXPECT_EQ(shown, u"###"_s);
}

// Two expectations queue in call order: the first window types q and is cancelled, the second
// checks its edit box. startText starts as "x" so a handler that never runs is noticed.
TEST(KeyboardApi, AnulujAndTheCloseBoxReturnEmptyAndTheNextCallStartsEmpty)
{
    for (const bool closeBox : {false, true}) {
        ModalDriver driver;
        driver.expect(u"TZR_DLL_TKeyboard"_s, [&](ModalWindow& w) {
            w.click(u"Key2_0"_s);
            if (closeBox)
                w.close();
            else
                w.click(u"XiButton2"_s);
        });
        QString startText = u"x"_s;
        driver.expect(u"TZR_DLL_TKeyboard"_s, [&](ModalWindow& w) {
            startText = w.text(u"Edit1"_s);
            w.click(u"XiButton1"_s);
        });
        EXPECT_EQ(keyboard("Tekst", 0), QString()) << closeBox;
        // OK on an untouched edit box returns empty too, proving the q cancelled in the first
        // window was not carried over.
        EXPECT_EQ(keyboard("Tekst", 0), QString()) << closeBox;
        EXPECT_EQ(startText, QString()) << closeBox;
    }
}

// Keys must be at least 45 pixels each way for touch use, and the OK button has the exact size 113
// by 81.
TEST(KeyboardApi, TabIsDisabledAndKeysAreLargeEnoughForAFinger)
{
    ModalDriver driver;
    bool tabEnabled = true;
    QSize key;
    QSize ok;
    driver.expect(u"TZR_DLL_TKeyboard"_s, [&](ModalWindow& w) {
        tabEnabled = w.control(u"KeyTab"_s)->isEnabled();
        key = w.control(u"Key2_0"_s)->size();
        ok = w.control(u"XiButton1"_s)->size();
        w.click(u"XiButton2"_s);
    });
    keyboard("Tekst", 0);
    EXPECT_FALSE(tabEnabled);
    // About 1 cm at a touch screen's usual density.
    EXPECT_GE(key.width(), 45);
    EXPECT_GE(key.height(), 45);
    EXPECT_EQ(ok, QSize(113, 81));
}

// The keyboard's returned pointer must survive another export's window opening and closing; only a
// new keyboard call may replace its text.
TEST(KeyboardApi, TextResultStaysValidUntilTheNextCall)
{
    ModalDriver driver;
    driver.expect(u"TZR_DLL_TKeyboard"_s, [](ModalWindow& w) {
        w.click(u"Key2_0"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"TZR_DLL_InfoHTMLLabel"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    const char* typed = QDLLTSKEY("Tekst", 0);
    QDLLHtmlLabel(0, 1, "Inne okno", "tekst", 0, 0);
    EXPECT_STREQ(typed, "q");
}
