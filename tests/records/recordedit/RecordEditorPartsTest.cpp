/*
 * Tests single features of the record editor window that the shared record form opens: the browser
 * pane, the external memo window, the defaults of add mode, the required-field message and the
 * picture combo. Most tests describe fields on the fixture's TZR_FO, arm a ModalDriver for the
 * editor and any window it opens, and then call RecordEdit, which blocks until the editor closes.
 * Results are checked in the database through the fixture's scalar and count helpers. Expectations
 * run in the order they are armed, and a window opened from within a step is handled before that
 * step's click returns.
 */
#include "FakeClock.h"
#include "ModalDriver.h"
#include "RecordEditFixture.h"
#include "data/RecordDescriptions.h"
#include "multiedit/TMultiEdit.h"
#include "recordedit/RecordEditSidePanel.h"
#include "recordedit/TZR_FO_RecordEdit1.h"
#include "util/DayCount.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::RecordDescriptions;
using tv::records::TMultiEdit;
using tv::records::TZR_FO;
using tv::records::TZR_FO_RecordEdit1;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// The object name of the editor window that every driver step waits for.
const QString Editor = u"ZR_FO_RecordEdit1"_s;

class RecordEditorParts : public tv::test::RecordEditFixture
{
protected:
    // The record form belongs to the fixture's services, so settings made in one test stay on it
    // for the rest of that test.
    TZR_FO& fo = m_services.RecordForm;
};

TEST_F(RecordEditorParts, BrowserPaneWidensTheWindowWithTheFieldsAddressAndHideNarrowsIt)
{
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    fo.ShowBrowser = true;
    // Field 7 supplies the address the browser pane opens.
    fo.BrowserUrlField = 7;
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        auto* window = w.widget();
        const QRect screen = window->screen()->geometry();
        w.find<TMultiEdit>(u"MultiEdit7"_s)->setVString(u"https://example.org/karta"_s);
        EXPECT_FALSE(w.find<QWidget>(u"PageControl1"_s)->isVisible());
        // Opening the pane widens the window to start 10 pixels from the screen's left and fill
        // the rest of the screen.
        w.click(u"XiButton4"_s);
        EXPECT_EQ(window->frameGeometry().left(), screen.left() + 10);
        EXPECT_EQ(window->frameGeometry().width(), screen.width() - 10);
        EXPECT_TRUE(w.find<QWidget>(u"PageControl1"_s)->isVisible());
        EXPECT_EQ(w.text(u"Edit1"_s), u"https://example.org/karta"_s);
        // Hiding the pane narrows the window back to the left panel's width and centres it on the
        // screen.
        w.click(u"XiButton7"_s); // "Ukryj"
        EXPECT_EQ(window->width(), TZR_FO_RecordEdit1::LeftPanelWidth);
        EXPECT_EQ(window->frameGeometry().left(),
                  screen.left() + (screen.width() - window->frameGeometry().width()) / 2);
        EXPECT_FALSE(w.find<QWidget>(u"PageControl1"_s)->isVisible());
        w.click(u"XiButton2"_s);
    });
    // The editor is closed without saving, so RecordEdit returns false.
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(RecordEditorParts, MemoEditedInTheExternalWindowComesBack)
{
    auto& comments = open(u"P_COMMENT"_s);
    RecordDescriptions::RE_Comment(fo);
    // The parent id is stored in id_p with the new comment.
    m_services.ParentId = 12;
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        w.find<TMultiEdit>(u"MultiEdit1"_s)->setVString(u"Notatka"_s);
        w.find<QPlainTextEdit>(u"Memo1"_s)->setPlainText(u"pierwsza"_s);
        // Opens the memo in its own window; the check after the click sees the text that window
        // added.
        w.click(u"XiButton5"_s);
        EXPECT_EQ(w.text(u"Memo1"_s), u"pierwsza\ndruga"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"ZR_Info_SLView"_s, [](ModalWindow& w) {
        auto* memo = w.find<QPlainTextEdit>(u"Memo1"_s);
        EXPECT_EQ(memo->toPlainText(), u"pierwsza"_s);
        EXPECT_FALSE(memo->isReadOnly());
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(u"\ndruga"_s);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(comments, TZR_FO::ModeAdd));
    EXPECT_EQ(scalar(u"select komentarz from p_comment"_s).toString(), u"pierwsza\ndruga"_s);
    EXPECT_EQ(scalar(u"select id_p from p_comment"_s).toInt(), 12);
}

TEST_F(RecordEditorParts, AddModeAppliesDefaultsAndHeaderReplacements)
{
    // The fixed clock makes the date-time default a known moment.
    tv::test::FakeClock clock(QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    auto& products = open(u"p_prod"_s);
    fo.Table = u"p_prod"_s;
    // The placeholder "[ktxt]" is replaced by Header1Text, while a plain header is shown as given.
    fo.Header1 = u"[ktxt]"_s;
    fo.Header1Text = u"Produkt 17"_s;
    fo.Header2 = u"zwykły"_s;
    fo.field(1).Column = u"nazwa"_s;
    // With DefaultMode 1 each field gets its set default: the text, the number 30, true shown as
    // "Tak" and, for a list chosen by index, item 1, "Symbol1".
    fo.field(1).DefaultMode = 1;
    fo.field(1).DefaultText = u"Nowy"_s;
    fo.field(2).Column = u"g_occ"_s;
    fo.field(2).Kind = u"meInteger"_s;
    fo.field(2).DefaultMode = 1;
    fo.field(2).DefaultInt = 30;
    fo.field(3).Column = u"archiwum"_s;
    fo.field(3).Kind = u"meBool"_s;
    fo.field(3).DefaultMode = 1;
    fo.field(3).DefaultBool = true;
    fo.field(4).Column = u"g_x"_s;
    fo.field(4).Kind = u"meStringList"_s;
    fo.field(4).Options = u"Nazwa,Symbol1,Symbol2"_s;
    fo.field(4).ListByIndex = true;
    fo.field(4).DefaultMode = 1;
    fo.field(4).DefaultInt = 1;
    fo.field(5).Column = u"dodano"_s;
    fo.field(5).Kind = u"meDateTime"_s;
    // With DefaultMode 2 the date-time field takes the current moment from the clock.
    fo.field(5).DefaultMode = 2;
    fo.field(5).NotNull = true;
    fo.FieldCount = 5;

    TZR_FO_RecordEdit1 window(fo, products, *m_query, TZR_FO::ModeAdd);
    // Builds the window without showing it modally, so the inputs can be read directly.
    window.Buduj();
    EXPECT_EQ(window.findChild<QLabel*>(u"HeaderLine1"_s)->text(), u"Produkt 17"_s);
    EXPECT_EQ(window.findChild<QLabel*>(u"HeaderLine2"_s)->text(), u"zwykły"_s);
    EXPECT_EQ(window.input(1)->text(), u"Nowy"_s);
    EXPECT_EQ(window.input(2)->vInt(), 30);
    EXPECT_EQ(window.input(3)->text(), u"Tak"_s);
    EXPECT_EQ(window.input(4)->text(), u"Symbol1"_s);
    EXPECT_EQ(window.input(4)->ListIndex(), 1);
    EXPECT_EQ(window.input(5)->vDateTime(), tv::util::DayCount::fromDateTime(tv::util::Clock::now()));
}

TEST_F(RecordEditorParts, RequiredDateLeftEmptyIsReported)
{
    auto& products = open(u"p_prod"_s);
    fo.Table = u"p_prod"_s;
    fo.field(1).Column = u"dodano"_s;
    fo.field(1).Kind = u"meDate"_s;
    fo.field(1).NotNull = true;
    fo.FieldCount = 1;
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        // An empty required date shows dashes; trying to save brings up the message handled next,
        // and the second button then cancels.
        EXPECT_EQ(w.find<TMultiEdit>(u"MultiEdit1"_s)->text(), u"----------"_s);
        w.click(u"XiButton1"_s);
        w.click(u"XiButton2"_s);
    });
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Oznaczone pola nie mogą być puste!  "_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_FALSE(fo.RecordEdit(products, TZR_FO::ModeAdd));
    // The refusal stored nothing.
    EXPECT_EQ(count(u"p_prod"_s), 0);
}

TEST_F(RecordEditorParts, PictureListsOneItemPerImageAndTheChosenIndexIsStored)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const TZR_FO::ImageList images{red, red, red};
    addProduct(4, u"Kubek"_s);
    // The stored index 1 is what the combo must open on.
    m_db->exec(u"update p_prod set g_og = 1"_s);
    auto& products = open(u"p_prod"_s);
    RecordDescriptions::RE_Produkt(fo);
    fo.Combo1Used = true;
    fo.Combo1Column = u"g_og"_s;
    fo.Combo1Caption = u"Ikona"_s;
    fo.Combo1Images = &images;
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        // The expected height is the sum of the parts of the editor's layout plus the row the
        // picture combo adds.
        EXPECT_EQ(w.widget()->height(), (8 + 240 + 10) + 45 + 41 + (16 + 4 + 8));
        auto* combo = w.find<QComboBox>(u"ComboBox1"_s);
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->maxVisibleItems(), 4);
        EXPECT_EQ(combo->currentIndex(), 1);
        EXPECT_FALSE(w.find<QComboBox>(u"ComboBox2"_s)->isVisible());
        EXPECT_EQ(w.text(u"ComboLabel1"_s), u"Ikona"_s);
        combo->setCurrentIndex(2);
        w.click(u"XiButton1"_s);
    });
    ASSERT_TRUE(fo.RecordEdit(products, TZR_FO::ModeEdit));
    EXPECT_EQ(scalar(u"select g_og from p_prod"_s).toInt(), 2);
    // The image list is local to this test while the form outlives it, so the pointer is cleared
    // before the list is destroyed.
    fo.Combo1Images = nullptr;
}

} // namespace
