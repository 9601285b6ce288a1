/*
 * Tests the platform helpers in VdxSet. vsPickFolder is tried first through a FakeFolderPicker and
 * then with no fake present, through a real QFileDialog run by ModalDriver. vsTempPath is checked
 * against TMPDIR. vsGradient is checked on a GradientBackdrop for a known scheme, for a scheme
 * above seven and for a null target.
 */
#include "FakeFolderPicker.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "look/GradientBackdrop.h"
#include "ui/VdxSet.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

using tv::test::FakeFolderPicker;
using tv::ui::VdxSet;
using namespace Qt::StringLiterals;

namespace {

TEST(VdxSetPickFolder, ConfirmedFolderReplacesThePath)
{
    FakeFolderPicker picker;
    picker.setAnswer(u"/srv/dokumenty/Łódź"_s);
    QWidget owner;
    QString folder = u"/stary/"_s;
    VdxSet::vsPickFolder(&owner, folder);
    // The picked folder is stored with a trailing slash; the fixed title and the owner widget are
    // passed on to the picker.
    EXPECT_EQ(folder, u"/srv/dokumenty/Łódź/"_s);
    EXPECT_EQ(picker.calls(), 1);
    EXPECT_EQ(picker.title(), u"Wybierz katalog"_s);
    EXPECT_EQ(picker.owner(), &owner);
}

TEST(VdxSetPickFolder, CancelLeavesThePathAsItWas)
{
    FakeFolderPicker picker;
    picker.setAnswer(std::nullopt);
    QString folder = u"/stary/"_s;
    VdxSet::vsPickFolder(nullptr, folder);
    // A cancelled pick leaves the path as it was, and a null owner is accepted.
    EXPECT_EQ(folder, u"/stary/"_s);
    EXPECT_EQ(picker.calls(), 1);
}

TEST(VdxSetTempPath, IsTheSystemTemporaryFolderWithASlash)
{
    tv::test::TempDir dir;
    QString wanted = dir.path();
    // The slash at the end of dir.path() is removed, and canonicalPath resolves symbolic links so
    // the paths can be compared.
    wanted.chop(1);
    const QByteArray old = qgetenv("TMPDIR");
    qputenv("TMPDIR", wanted.toUtf8());
    EXPECT_EQ(VdxSet::vsTempPath(), QDir(wanted).canonicalPath() + u'/');
    // TMPDIR is restored, or removed if it was unset, so later tests see the real temporary
    // folder.
    if (old.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", old);
    EXPECT_TRUE(VdxSet::vsTempPath().endsWith(u'/'));
}

TEST(VdxSetGradient, TakesTheSchemeColoursAndLeavesThemAboveSeven)
{
    tv::look::GradientBackdrop backdrop;
    VdxSet::vsGradient(&backdrop, 2);
    EXPECT_EQ(backdrop.startColour(), QColor(0xDD, 0xEE, 0xFF));
    EXPECT_EQ(backdrop.endColour(), QColor(0x6C, 0xB6, 0xFF));
    EXPECT_EQ(backdrop.style(), tv::look::GradientStyle::TopLeft);
    // Scheme 8 leaves the colours and style from scheme 2 unchanged.
    VdxSet::vsGradient(&backdrop, 8);
    EXPECT_EQ(backdrop.startColour(), QColor(0xDD, 0xEE, 0xFF));
    EXPECT_EQ(backdrop.style(), tv::look::GradientStyle::TopLeft);
    // A null backdrop is accepted without error.
    VdxSet::vsGradient(nullptr, 2);
}

} // namespace

namespace {

TEST(VdxSetPickFolder, DesktopPickerReturnsTheFolderChosenInTheDialog)
{
    tv::test::TempDir dir;
    const QString chosen = dir.filePath(u"Dokumenty Łódź"_s);
    ASSERT_TRUE(QDir().mkpath(chosen));
    tv::test::ModalDriver driver;
    driver.expect(u"QFileDialog"_s, [&chosen](tv::test::ModalWindow& w) {
        auto* dialog = qobject_cast<QFileDialog*>(w.widget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), u"Wybierz katalog"_s);
        // Accepting with no name typed takes the folder the dialog shows.
        dialog->setDirectory(chosen);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
    QString folder = u"/stary/"_s;
    VdxSet::vsPickFolder(nullptr, folder);
    // The folder shown in the dialog comes back with a slash appended.
    EXPECT_EQ(folder, QString(chosen + u'/'));
    EXPECT_EQ(driver.forcedCloses(), 0);

    // Closing the dialog counts as cancel, so the folder from the earlier pick stays.
    driver.expect(u"QFileDialog"_s, [](tv::test::ModalWindow& w) { w.close(); });
    VdxSet::vsPickFolder(nullptr, folder);
    EXPECT_EQ(folder, QString(chosen + u'/')) << "cancelled";
}

} // namespace
