/*
 * Runs dinieditor on files in a temporary directory and checks what ends up on disk. Each test
 * queues, in order, the windows it expects: the editor, then the save question, then possibly the
 * error box and the editor again. After the call it checks done() and that forcedCloses() stays 0.
 * A missing file opens empty with a notice in Edit2 and is written only after the first button and
 * a yes answer. The last test forces each window to fail through VDX_TEST_THROW.
 */
#include "FileText.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "vdx.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::test::TempDir;
using namespace Qt::StringLiterals;

namespace {

// Return in the editor writes a plain \n, and the file is saved as UTF-8: "[Stacja]", a newline,
// then the second line, with no newline at the end.
TEST(DinieditorApi, MissingFileIsCreatedOnTak)
{
    TempDir dir;
    const QString path = dir.filePath(u"nowy.ini"_s);
    ModalDriver driver;
    driver.expect(u"Tiniedit"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Ini edytor"_s);
        EXPECT_EQ(w.text(u"Label1"_s), u"Ustawienia stacji"_s);
        EXPECT_EQ(w.text(u"Edit2"_s), u"Nie znaleziono pliku ini"_s);
        EXPECT_EQ(w.text(u"SynMemo1"_s), u""_s);
        w.type(u"SynMemo1"_s, u"[Stacja]"_s);
        w.key(Qt::Key_Return, u"SynMemo1"_s);
        w.type(u"SynMemo1"_s, u"Nazwa=Łódź"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Zmieniono plik ini. Zapisać ?"_s);
        w.click(u"XiButton1"_s);
    });
    dinieditor("Ustawienia stacji", path.toUtf8().constData(), 0, 0, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(readFile(path), u"[Stacja]\nNazwa=Łódź"_s.toUtf8());
}

// For an existing file, Edit2 shows its path and a QSyntaxHighlighter sits on the editor's
// document; the second button throws the typed change away.
TEST(DinieditorApi, ExistingFileIsShownColouredAndAnulujWritesNothing)
{
    TempDir dir;
    const QByteArray original = "[Serwer]\nServerPath=localhost:/srv/\n";
    const QString path = dir.writeFile(u"serwer.ini"_s, original);
    ModalDriver driver;
    driver.expect(u"Tiniedit"_s, [&path](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Edit2"_s), path);
        auto* editor = w.find<QPlainTextEdit>(u"SynMemo1"_s);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->toPlainText(), u"[Serwer]\nServerPath=localhost:/srv/\n"_s);
        EXPECT_NE(editor->document()->findChild<QSyntaxHighlighter*>(), nullptr);
        w.type(u"SynMemo1"_s, u"zmiana"_s);
        w.click(u"XiButton2"_s);
    });
    dinieditor("c", path.toUtf8().constData(), 0, 0, 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(readFile(path), original);
}

// With the text unchanged, the first button closes without asking, so no Ttaknie1 is queued.
TEST(DinieditorApi, UnchangedTextClosesWithoutQuestion)
{
    TempDir dir;
    const QString path = dir.writeFile(u"a.ini"_s, "[a]\n");
    ModalDriver driver;
    driver.expect(u"Tiniedit"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    dinieditor("c", path.toUtf8().constData(), 0, 0, 7);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The directory in the path does not exist, so the save fails. The error box names the file, the
// editor is still open and is met as a further Tiniedit expectation, and cancelling it leaves no
// file behind.
TEST(DinieditorApi, WriteFailureIsShownAndTheWindowStaysOpen)
{
    TempDir dir;
    const QString path = dir.filePath(u"brak/katalogu.ini"_s);
    ModalDriver driver;
    driver.expect(u"Tiniedit"_s, [](ModalWindow& w) {
        w.type(u"SynMemo1"_s, u"x=1"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    driver.expect(u"VdxErrorBox"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"qt_msgbox_label"_s).contains(u"katalogu.ini"_s));
        w.close();
    });
    driver.expect(u"Tiniedit"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.widget()->isVisible());
        w.click(u"XiButton2"_s);
    });
    dinieditor("c", path.toUtf8().constData(), 0, 0, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace

namespace {

TEST(DbErrorWindowsApi, FailingWindowShowsTheErrorBoxAndReturns)
{
    // Each name gets its own driver, and the variable is removed right after the call so it cannot
    // reach the next iteration.
    for (const char* name : {"ddberror", "dinieditor"}) {
        ::setenv("VDX_TEST_THROW", name, 1);
        ModalDriver driver;
        driver.expect(u"VdxErrorBox"_s, [](ModalWindow& w) {
            EXPECT_TRUE(w.text(u"qt_msgbox_label"_s).startsWith(u"Error in Vdialog1DLL: "_s));
            w.close();
        });
        if (std::string(name) == "ddberror")
            ddberror("t", "s", nullptr, "db", "e", 2);
        else
            dinieditor("c", nullptr, 0, 0, 2);
        ::unsetenv("VDX_TEST_THROW");
        EXPECT_TRUE(driver.done()) << name;
        EXPECT_EQ(driver.forcedCloses(), 0) << name;
    }
}

} // namespace
