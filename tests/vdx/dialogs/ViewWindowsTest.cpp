// The calculator, keypad, wait and link windows driven directly: the pointer
// and file-choice seams, colour sets and the wait animations.
#include "FakeFileChooser.h"
#include "FakePointerService.h"
#include "TempDir.h"
#include "dialogs/TCalcGetNum.h"
#include "dialogs/Tgetie1.h"
#include "dialogs/TmCalc.h"
#include "dialogs/Txwait.h"
#include "dialogs/WaitAnimation.h"
#include "look/Placement.h"
#include "look/XiButton.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::look::ButtonColourSet;
using tv::look::XiButton;
using tv::vdx::WaitAnimation;

namespace {

// Looks up the named XiButton and returns its colour set. A missing button gives csNeoRed, which
// no test below expects, so a renamed or absent button fails the comparison instead of
// dereferencing null.
ButtonColourSet setOf(const QWidget& window, const QString& name)
{
    const auto* button = window.findChild<XiButton*>(name);
    return button ? button->colourSet() : ButtonColourSet::csNeoRed;
}

TEST(CalcWindow, OpensWithItsCornerAtThePointer)
{
    // The fake pointer is created and warped before the window is built, so that setup places the
    // window from (120,80) and not from the real cursor.
    tv::test::FakePointerService pointer;
    pointer.warp(QPoint(120, 80));
    tv::vdx::TmCalc calc;
    calc.setup(u"K"_s, 0.0, 2, false);
    EXPECT_EQ(calc.pos(), QPoint(120, 80));
    // The calculator has a fixed size of 154 by 205; the placement test below subtracts exactly
    // these numbers.
    EXPECT_EQ(calc.size(), QSize(154, 205));
}

TEST(CalcWindow, NearTheBottomRightCornerOpensUpAndLeftOfThePointer)
{
    // The edge-flip case needs real screen dimensions to put the pointer near the corner, so it is
    // skipped when there is no screen.
    const QRect screen = tv::look::screenRect();
    if (screen.isEmpty())
        GTEST_SKIP() << "no screen";
    tv::test::FakePointerService pointer;
    const QPoint at(screen.width() - 20, screen.height() - 30);
    pointer.warp(at);
    tv::vdx::TmCalc calc;
    calc.setup(u"K"_s, 0.0, 2, false);
    // With only 20 by 30 pixels left, the 154 by 205 window cannot open at the pointer, so it
    // opens with its bottom-right corner there. On a 1920 by 1080 screen the pointer (1900,1050)
    // gives the expected corner (1746,845).
    EXPECT_EQ(calc.pos(), at - QPoint(154, 205));
}

TEST(CalcWindow, AllClearOkAndCancelKeepTheirDesignedColours)
{
    tv::test::FakePointerService pointer;
    tv::vdx::TmCalc calc;
    calc.setup(u"K"_s, 0.0, 2, false);
    // On the calculator, AC, OK and Anuluj use silver, while digit keys and "=" use sky.
    EXPECT_EQ(setOf(calc, u"XiButton1"_s), ButtonColourSet::csNeoSilver);  // AC
    EXPECT_EQ(setOf(calc, u"XiButton21"_s), ButtonColourSet::csNeoSilver); // OK
    EXPECT_EQ(setOf(calc, u"XiButton22"_s), ButtonColourSet::csNeoSilver); // Anuluj
    EXPECT_EQ(setOf(calc, u"XiButton5"_s), ButtonColourSet::csNeoSky);     // 7
    EXPECT_EQ(setOf(calc, u"XiButton20"_s), ButtonColourSet::csNeoSky);    // =
}

TEST(KeypadWindow, ClearIsRedAndOkCancelKeepTheirColours)
{
    tv::vdx::TCalcGetNum pad;
    pad.setupFloat(u"K"_s, 1.0f, 6);
    // The keypad uses other sets than the calculator: rose for clear, grass for digits and back,
    // and silver only for OK and Cancel.
    EXPECT_EQ(setOf(pad, u"XiButtonC"_s), ButtonColourSet::csNeoRose);
    EXPECT_EQ(setOf(pad, u"XiButtonOK"_s), ButtonColourSet::csNeoSilver);
    EXPECT_EQ(setOf(pad, u"XiButtonCancel"_s), ButtonColourSet::csNeoSilver);
    EXPECT_EQ(setOf(pad, u"XiButton7"_s), ButtonColourSet::csNeoGrass);
    EXPECT_EQ(setOf(pad, u"XiButtonBack"_s), ButtonColourSet::csNeoGrass);
    // The keypad also has a fixed size, 243 by 304.
    EXPECT_EQ(pad.size(), QSize(243, 304));
}

TEST(WaitAnimation, EachNumberHasItsOwnAnimationAndOthersTheRecycleBin)
{
    // Numbers 0 to 4 each map to their own kind. 3 and every number past 4, checked with 5 and
    // 255, fall back to EmptyBin.
    EXPECT_EQ(WaitAnimation::kindOf(0), WaitAnimation::Kind::CopyFile);
    EXPECT_EQ(WaitAnimation::kindOf(1), WaitAnimation::Kind::CopyFiles);
    EXPECT_EQ(WaitAnimation::kindOf(2), WaitAnimation::Kind::DeleteFile);
    EXPECT_EQ(WaitAnimation::kindOf(3), WaitAnimation::Kind::EmptyBin);
    EXPECT_EQ(WaitAnimation::kindOf(4), WaitAnimation::Kind::MoveToBin);
    EXPECT_EQ(WaitAnimation::kindOf(5), WaitAnimation::Kind::EmptyBin);
    EXPECT_EQ(WaitAnimation::kindOf(255), WaitAnimation::Kind::EmptyBin);
}

// Renders one frame at 272 by 60 onto an ARGB32 image pre-filled with black. Unpainted pixels are
// then the same on every render, so two images compare pixel for pixel.
QImage frameOf(WaitAnimation::Kind kind, int frame)
{
    WaitAnimation animation;
    animation.resize(272, 60);
    animation.setKind(kind);
    animation.setFrame(frame);
    QImage image(animation.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    animation.render(&image);
    return image;
}

TEST(WaitAnimation, TheFiveAnimationsLookDifferentAndMove)
{
    // Frame 3 of each kind goes into the set as raw bytes. Five entries after the loop prove that
    // no two kinds draw the same picture; 0 to 4 give five distinct kinds.
    QSet<QByteArray> pictures;
    for (int kind = 0; kind < 5; ++kind) {
        const auto k = WaitAnimation::kindOf(kind);
        const QImage first = frameOf(k, 3);
        const QImage later = frameOf(k, 15);
        // Frames 3 and 15 must differ, or the animation would look frozen.
        EXPECT_NE(first, later) << "animation " << kind << " does not move";
        pictures.insert(QByteArray(reinterpret_cast<const char*>(first.constBits()), first.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 5);
}

TEST(WaitWindow, StartsItsAnimationWithTheSchemeColours)
{
    tv::vdx::Txwait wait;
    // The second argument, 2, selects the animation, which is DeleteFile, matching kindOf(2).
    wait.setup(u"Proszę czekać"_s, 2, 2);
    EXPECT_TRUE(wait.animation()->isRunning());
    EXPECT_EQ(wait.animation()->kind(), WaitAnimation::Kind::DeleteFile);
    const QWidget* panel = wait.findChild<QWidget*>(u"Panel1"_s);
    ASSERT_NE(panel, nullptr);
    // The expected colour holds the bytes of the trailing hex value in reverse order.
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0x99, 0xCC, 0xFF)); // 0xFFCC99
    EXPECT_EQ(panel->geometry(), QRect(2, 2, 291, 92));
}

TEST(LinkPickerWindow, FavoritesShortcutIsChosenThroughTheFileChooser)
{
    tv::test::TempDir dir;
    // The shortcut file is in INI form; the picker must take the URL entry with its letters' case
    // unchanged.
    const QString shortcut =
        dir.writeFile(u"Firma.url"_s, "[InternetShortcut]\r\nURL=https://www.Firma.pl/Oferta\r\n");
    tv::test::FakeFileChooser chooser;
    tv::vdx::Tgetie1 picker;
    picker.setup(u"adres www"_s, {}, 2);
    auto* favorite = picker.findChild<QAbstractButton*>(u"XiButton3"_s);
    ASSERT_NE(favorite, nullptr);

    // answer is the path the fake chooser returns; calls, folder, filters and suffix record how it
    // was asked.
    chooser.answer = shortcut;
    favorite->click();
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.folder, tv::vdx::Tgetie1::favoritesFolder());
    EXPECT_EQ(chooser.filters, QStringList({u"Skróty (*.url *.desktop)"_s, u"Wszystkie pliki (*)"_s}));
    EXPECT_EQ(chooser.suffix, u"url"_s);
    EXPECT_EQ(picker.findChild<QLineEdit*>(u"Edit1"_s)->text(), u"https://www.Firma.pl/Oferta"_s);
    EXPECT_EQ(picker.result(), u"https://www.Firma.pl/Oferta"_s);

    // A cancelled choice leaves the address as it was.
    chooser.answer.clear();
    // An empty answer stands for a cancelled choice; the chooser is still asked a second time, but
    // the result keeps the address read before.
    favorite->click();
    EXPECT_EQ(chooser.calls, 2);
    EXPECT_EQ(picker.result(), u"https://www.Firma.pl/Oferta"_s);
}

} // namespace
