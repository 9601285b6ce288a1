#include "ui/MysysWindow.h"

#include "FakeDocumentOpener.h"
#include "FakePointerService.h"
#include "ui/Tmysys.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::ui::MysysWindow;

namespace {

TEST(MysysWindow, PlaceAtCursorTable)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize window(200, 100);
    // The window is 200x100 on a 1024x768 screen. A cursor at 824 ends exactly at 1024 and stays,
    // but 825 would pass the edge and moves to 825 - 200 = 625. A cursor at (1000, 700) moves on
    // both axes to (800, 600).
    const std::pair<QPoint, QPoint> cases[] = {
        {{10, 20}, {10, 20}},     // fits
        {{824, 668}, {824, 668}}, // touches the edges exactly
        {{825, 20}, {625, 20}},   // right edge: moved left by its width
        {{10, 669}, {10, 569}},   // bottom: moved up by its height
        {{1000, 700}, {800, 600}},
    };
    for (const auto& [cursor, corner] : cases)
        EXPECT_EQ(MysysWindow::placeAtCursor(cursor, window, screen), corner)
            << cursor.x() << "," << cursor.y();
}

TEST(MysysWindow, PlaceAtCursorMovesTheWindow)
{
    tv::test::FakePointerService pointer;
    const QRect screen = QApplication::primaryScreen()->geometry();
    pointer.warp(screen.topLeft() + QPoint(30, 40));
    QWidget window;
    window.resize(120, 80);
    MysysWindow::PlaceAtCursor(&window);
    EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(30, 40));

    pointer.warp(screen.bottomRight() - QPoint(10, 10));
    MysysWindow::PlaceAtCursor(&window);
    // The live version pulls back by the frame size, which includes window decorations, not just
    // the client size.
    const QSize frame = window.frameGeometry().size();
    EXPECT_EQ(window.pos(), screen.bottomRight() - QPoint(10, 10) - QPoint(frame.width(), frame.height()));
}

TEST(MysysWindow, PopupAtCursor)
{
    tv::test::FakePointerService pointer;
    const QRect screen = QApplication::primaryScreen()->geometry();
    pointer.warp(screen.topLeft() + QPoint(50, 60));
    QMenu menu;
    menu.addAction(u"Pozycja"_s);
    MysysWindow::PopupAtCursor(&menu);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), screen.topLeft() + QPoint(50, 60));
    menu.close();
}

TEST(MysysWindow, TaskbarOffsetTable)
{
    struct Case
    {
        int desktopHeight;
        QRect workArea;
        int offset;
    };
    // Each expected offset matches the desktop height minus the work area's height: 768 - 728 =
    // 40, 768 - 738 = 30, and 0 when the bar is missing or at the side.
    const Case cases[] = {
        {768, QRect(0, 0, 1024, 728), 40},  // task bar at the bottom
        {768, QRect(0, 30, 1024, 738), 30}, // at the top
        {768, QRect(0, 0, 1024, 768), 0},   // none
        {768, QRect(60, 0, 964, 768), 0},   // at the side
    };
    for (const Case& c : cases)
        EXPECT_EQ(MysysWindow::taskbarOffset(c.desktopHeight, c.workArea), c.offset);
    // The live value from the real screen can only be checked for being non-negative.
    EXPECT_GE(MysysWindow::TaskbarOffset(), 0);
}

TEST(MysysWindow, UrlTextTable)
{
    const std::pair<QString, QString> cases[] = {
        {u""_s, u""_s},
        {u"www.quorix.pl"_s, u"www.quorix.pl"_s},
        {u"WWW.Quorix.pl/x"_s, u"WWW.Quorix.pl/x"_s},
        {u"quorix.pl"_s, u"http://quorix.pl"_s},
        {u"http://quorix.pl"_s, u"http://quorix.pl"_s},
        {u"HTTP://QUORIX.PL"_s, u"HTTP://QUORIX.PL"_s},
        {u"https://quorix.pl"_s, u"https://quorix.pl"_s},
        {u"ftp://pliki.quorix.pl"_s, u"ftp://pliki.quorix.pl"_s},
        {u"intranet/strona"_s, u"http://intranet/strona"_s},
    };
    for (const auto& [address, text] : cases)
        EXPECT_EQ(MysysWindow::urlText(address), text) << address.toStdString();
}

TEST(MysysWindow, OpenUrlHandsTheAddressToTheShell)
{
    tv::test::FakeDocumentOpener opener;
    // An empty address fails before anything reaches the opener.
    EXPECT_FALSE(MysysWindow::OpenUrl(QString()));
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_TRUE(MysysWindow::OpenUrl(u"quorix.pl"_s));
    EXPECT_TRUE(MysysWindow::OpenUrl(u"www.quorix.pl"_s));
    // The opener receives the address after urlText has rewritten it.
    EXPECT_EQ(opener.opened(), QStringList({u"http://quorix.pl"_s, u"www.quorix.pl"_s}));
    opener.setResult(false);
    // The opener's failure is passed back as OpenUrl's result.
    EXPECT_FALSE(MysysWindow::OpenUrl(u"quorix.pl"_s));
}

TEST(Tmysys, EveryHelperUnderOneName)
{
    tv::ui::Tmysys helper;
    // 86401 seconds is one day plus one second.
    EXPECT_EQ(helper.FormatDuration(86401), u"1D 00:00:01"_s);
    // Groups of thousands are separated by no-break spaces (U+00A0), not plain blanks.
    EXPECT_EQ(helper.FormatThousands(1234567), u"1\u00a0234\u00a0567"_s);
    EXPECT_EQ(helper.urlText(u"a.pl"_s), u"http://a.pl"_s);
    EXPECT_TRUE(helper.Sql.lastError().isEmpty());
}

} // namespace
