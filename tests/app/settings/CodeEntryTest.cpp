/*
 * Tests of the Tgetkod code-entry window. ask is run with a ModalDriver that types a code and ends
 * with a key. A shown instance is checked for its result codes and for showing emptying the field.
 * Its two labels are checked to fit the window. Return and Enter both accept, while Escape gives
 * an empty code and result 0.
 */
#include "ModalDriver.h"
#include "look/TxiEdit.h"
#include "settings/Tgetkod.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::Tgetkod;

TEST(CodeEntryTest, EnterReturnsTheTypedCodeAndEscAnEmptyOne)
{
    struct Case
    {
        Qt::Key key;
        QString expected;
    };
    // Return and Enter give back the typed code, Escape an empty one; each case gets a fresh
    // driver.
    for (const Case& c : {Case{Qt::Key_Return, u"590Ł12"_s}, Case{Qt::Key_Enter, u"590Ł12"_s},
                          Case{Qt::Key_Escape, QString()}}) {
        tv::test::ModalDriver driver;
        driver.expect(u"getkod"_s, [&](tv::test::ModalWindow& w) {
            EXPECT_EQ(w.widget()->windowTitle(), u"wprowadz kod"_s);
            EXPECT_EQ(QApplication::focusWidget(), w.control(u"Edit1"_s));
            w.type(u"Edit1"_s, u"590Ł12"_s);
            w.key(c.key, u"Edit1"_s);
        });
        // ask with a null parent returns whatever code the handler left.
        EXPECT_EQ(Tgetkod::ask(nullptr), c.expected) << c.key;
    }
}

TEST(CodeEntryTest, ResultCodesAndActivationEmptiesTheField)
{
    Tgetkod window;
    window.Edit1()->setText(u"stary"_s);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Showing the window cleared the field that was pre-filled with stary.
    EXPECT_TRUE(window.code().isEmpty());
    QTest::keyClicks(window.Edit1(), u"k2"_s);
    QTest::keyClick(window.Edit1(), Qt::Key_Return);
    EXPECT_EQ(window.result(), Tgetkod::kEntered);
    EXPECT_EQ(window.code(), u"k2"_s);

    // Shown again on the same instance. Escape rejects, so the result is 0 and the code is empty
    // even though x was typed.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(window.Edit1(), u"x"_s);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.result(), 0);
    EXPECT_TRUE(window.code().isEmpty());
}

TEST(CodeEntryTest, BothNotesFitTheWindow)
{
    Tgetkod window;
    for (const char* name : {"Label1", "Label2"}) {
        auto* note = window.findChild<QLabel*>(QLatin1StringView(name));
        ASSERT_NE(note, nullptr) << name;
        // Each label must be wide enough for its text in its own font and must end within the
        // window's width.
        EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text())) << name;
        EXPECT_LE(note->geometry().right(), window.width()) << name;
    }
}
