/*
 * Exercises the dialog window classes directly, without the C interface: Talarm2's frame timer and
 * beacon pictures, Tok1's icon numbering for its two setups, Tok4's memo lines and Enter handling,
 * pointer warps when Ttaknie1 and Ttaknie2 are activated, Ttaknie2 with key preview off, and
 * TMiniMenu's cancel colours. The pointer tests hold a fake pointer service that records warps,
 * and set the shared placement rectangle in LibraryState, resetting it afterwards. A small
 * VdxDialog subclass records what key preview passes to previewKey, to show each key reaches it
 * once.
 */
#include "FakePointerService.h"
#include "LibraryState.h"
#include "dialogs/Artwork.h"
#include "dialogs/TMiniMenu.h"
#include "dialogs/Talarm2.h"
#include "dialogs/Tok1.h"
#include "dialogs/Tok4.h"
#include "dialogs/Ttaknie1.h"
#include "dialogs/Ttaknie2.h"
#include "dialogs/VdxDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::vdx;

// Setup must start a 50 ms timer; the test then steps frames by hand with nextFrame rather than
// waiting on it.
TEST(Talarm2Window, AnimatesEightFramesEveryFiftyMilliseconds)
{
    Talarm2 window;
    window.setup(u"Alarm"_s, 2);
    auto* timer = window.findChild<QTimer*>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_TRUE(timer->isActive());

    auto* image = window.findChild<QLabel*>(u"Image9"_s);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(window.frame(), 0);
    QList<int> seen;
    for (int step = 0; step < 9; ++step) {
        window.nextFrame();
        seen.append(window.frame());
    }
    // Nine steps from frame 0 wrap after 7, so the frame index runs modulo 8.
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
    // After nine steps the frame is 1, and the label must show exactly beacon frame 1.
    EXPECT_EQ(image->pixmap().toImage(), Artwork::beacon(1).toImage());
}

TEST(Talarm2Window, FramesAreDistinctPictures)
{
    // Each frame is 55 by 58 and differs from the one after it; beacon(8) equals beacon(0), so the
    // index wraps inside Artwork too.
    for (int frame = 0; frame < Artwork::beaconFrames; ++frame) {
        const QImage picture = Artwork::beacon(frame).toImage();
        EXPECT_EQ(picture.size(), QSize(55, 58));
        const QImage next = Artwork::beacon(frame + 1).toImage();
        EXPECT_NE(picture, next) << "frame " << frame;
    }
    EXPECT_EQ(Artwork::beacon(8).toImage(), Artwork::beacon(0).toImage());
}

TEST(Tok1Window, Ok1AndOk2NumberTheirIconsDifferently)
{
    struct Case
    {
        int code;
        Tok1::Icon ok1;
        Tok1::Icon ok2;
    };
    // The same code maps to different icons in the two setups: 0 and 1 swap between Warning and
    // Information, 2 is Error in both, and 3 or 255 show none.
    for (const Case& c :
         {Case{0, Tok1::Icon::Warning, Tok1::Icon::Information},
          Case{1, Tok1::Icon::Information, Tok1::Icon::Warning},
          Case{2, Tok1::Icon::Error, Tok1::Icon::Error}, Case{3, Tok1::Icon::None, Tok1::Icon::None},
          Case{255, Tok1::Icon::None, Tok1::Icon::None}}) {
        Tok1 first;
        first.setupOk1(u"x"_s, true, 0, c.code);
        EXPECT_EQ(first.shownIcon(), c.ok1) << "Dok1 icon " << c.code;
        Tok1 second;
        second.setupOk2(u"x"_s, true, Qt::white, c.code);
        EXPECT_EQ(second.shownIcon(), c.ok2) << "Dok2 icon " << c.code;
        // With no icon the Image2 label must be hidden as well.
        EXPECT_EQ(second.findChild<QLabel*>(u"Image2"_s)->isVisibleTo(&second), c.ok2 != Tok1::Icon::None);
    }
}

TEST(Tok1Window, PlainChoosesTheLabelWeight)
{
    // The plain flag is inverted relative to boldness: false gives a bold label, true a regular
    // one.
    Tok1 bold;
    bold.setupOk1(u"Uwaga"_s, false, 2, 1);
    EXPECT_TRUE(bold.findChild<QLabel*>(u"Label1"_s)->font().bold());
    Tok1 plain;
    plain.setupOk1(u"Uwaga"_s, true, 2, 1);
    EXPECT_FALSE(plain.findChild<QLabel*>(u"Label1"_s)->font().bold());
}

TEST(Tok4Window, MemoLinesStartWithASpaceAndStopAt255Characters)
{
    // Each memo line gets a leading space and is cut at 255 characters after it, and an empty line
    // becomes a single space.
    EXPECT_EQ(Tok4::memoLine(u"abc"_s), u" abc"_s);
    EXPECT_EQ(Tok4::memoLine(QString()), u" "_s);
    const QString longLine(300, u'x');
    EXPECT_EQ(Tok4::memoLine(longLine), u" "_s + QString(255, u'x'));
}

TEST(Tok4Window, EnterClosesThroughKeyPreview)
{
    Tok4 window;
    window.setup(u"Info"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, 300, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* memo = window.findChild<QPlainTextEdit*>(u"Memo1"_s);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), u" a\n b\n c\n d"_s);
    // Return goes to the memo, yet the window closes accepted, so key preview sees the key before
    // the memo.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(PointerWarp, MovesThePointerOnActivation)
{
    tv::test::FakePointerService pointer;
    // The placement rectangle is shared library state, so it is reset at the end to keep later
    // tests unaffected.
    LibraryState::instance().setPlacement(QRect(100, 100, 600, 400));
    Ttaknie1 window;
    window.setup(u"Czy?"_s, 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(pointer.warps().size(), 1);
    // Exactly one warp on activation, to the frame's top-left plus 130 by 30.
    EXPECT_EQ(pointer.warps().first(), window.frameGeometry().topLeft() + QPoint(130, 30));
    window.hide();
    LibraryState::instance().setPlacement(QRect(0, 0, 0, 0));
}

TEST(PointerWarp, Ttaknie2CentresOnTheScreenAndWarps)
{
    tv::test::FakePointerService pointer;
    Ttaknie2 window;
    // No placement is set here; the window centres on the screen and still warps once, to its
    // frame plus 100 by 30.
    window.setup(u"Czy?"_s, 0, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(pointer.warps().size(), 1);
    EXPECT_EQ(pointer.warps().first(), window.frameGeometry().topLeft() + QPoint(100, 30));
    window.hide();
}

TEST(Ttaknie2Window, KeysAreIgnoredWithoutKeyPreview)
{
    Ttaknie2 window;
    // With key preview off, Return and Escape sent to the window neither close it nor set an
    // answer.
    window.setup(u"Czy?"_s, 0, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.answer());
    window.hide();
}

TEST(TMiniMenuWindow, AnulujKeepsItsRoseColoursInEveryScheme)
{
    // The cancel button keeps the csNeoRose colour set whatever scheme number is passed in.
    for (int scheme : {0, 2, 7, 9}) {
        TMiniMenu window;
        window.setup(u"Menu"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, 4, scheme);
        EXPECT_EQ(window.findChild<QWidget*>(u"XiButton5"_s)->property("colourSetName").toString(),
                  u"csNeoRose"_s)
            << "scheme " << scheme;
    }
}

namespace {

// Counts what key preview hands over and consumes nothing.
class CountingDialog final : public VdxDialog
{
public:
    CountingDialog() : VdxDialog(u"Counting"_s, Frame::ToolWindow)
    {
        // Key preview must be on for previewKey to be called; the line edit gives a child for keys
        // to travel up from.
        setKeyPreview(true);
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(u"Edit1"_s);
    }

    QLineEdit* edit() const { return m_edit; }
    QList<int> keys;

protected:
    bool previewKey(QKeyEvent* event) override
    {
        keys.append(event->key());
        // Returning false consumes nothing, so the edit still gets its keys and the window does
        // not close.
        return false;
    }

private:
    QLineEdit* m_edit = nullptr;
};

} // namespace

TEST(KeyPreview, SeesEachKeyOnceEvenWhenItBubblesUp)
{
    CountingDialog window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A line edit ignores Return, so it travels on to the window.
    QTest::keyClick(window.edit(), Qt::Key_Return);
    // A typed letter must be seen by preview and still land in the edit, as the text check below
    // shows.
    QTest::keyClick(window.edit(), Qt::Key_A);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(window.edit(), Qt::Key_Return);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_A, Qt::Key_Escape, Qt::Key_Return}));
    EXPECT_EQ(window.edit()->text(), u"a"_s);
    EXPECT_TRUE(window.isVisible()); // Esc and Enter do not close a library window by themselves
    window.hide();
}
