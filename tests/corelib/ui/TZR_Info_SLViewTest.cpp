/*
 * Checks that a caller can prepare the info dialog's Memo1, which starts read-only, then run it
 * modally and read the edited text afterwards. The modal driver acts on the open window by its
 * object name: it checks the button, types into the memo and clicks OK, so exec returns ResultOk.
 * The cursor is moved to the end first, so the typed text is appended to what was already there.
 */
#include "ui/TZR_Info_SLView.h"

#include "ModalDriver.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::ui::TZR_Info_SLView;

namespace {

TEST(TZR_Info_SLView, CallerEditsTheMemoAndReadsItBack)
{
    TZR_Info_SLView view;
    ASSERT_NE(view.findChild<QPlainTextEdit*>(u"Memo1"_s), nullptr);
    EXPECT_TRUE(view.Memo1()->isReadOnly());
    view.Memo1()->setPlainText(u"Opis pierwszy"_s);
    view.Memo1()->setReadOnly(false);
    view.Memo1()->moveCursor(QTextCursor::End);

    tv::test::ModalDriver driver;
    driver.expect(u"ZR_Info_SLView"_s, [](tv::test::ModalWindow& w) {
        EXPECT_EQ(w.text(u"XiButton1"_s), u"OK"_s);
        w.type(u"Memo1"_s, u" i zażółć"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(view.exec(), TZR_Info_SLView::ResultOk);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(view.Memo1()->toPlainText(), u"Opis pierwszy i zażółć"_s);
}

} // namespace
