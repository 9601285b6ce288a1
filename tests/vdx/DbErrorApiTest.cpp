/*
 * Drives ddberror, the connection-failure dialog, through the C header. Each test queues the
 * Tfdberror handler, then any question that follows, and always ends with the Tok1 closing notice
 * before calling ddberror. The ini file named by the third argument is then checked: a missing
 * file is never created, and an existing one is rewritten only after an edit answered with yes.
 */
#include "FileText.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "vdx.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::test::TempDir;
using namespace Qt::StringLiterals;

namespace {

// Every ddberror run here ends with this notice, and clicking its button lets the call return.
void expectClosingMessage(ModalDriver& driver)
{
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Teraz program zostanie zamknięty !"_s);
        w.click(u"XiButton1"_s);
    });
}

TEST(DdberrorApi, MissingIniShowsNoticeAndOkAsksNothing)
{
    TempDir dir;
    // The path names a file that is never written, so the dialog reports the ini as missing.
    const QByteArray ini = dir.filePath(u"brak.ini"_s).toUtf8();
    ModalDriver driver;
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Błąd połaczenia"_s);
        EXPECT_EQ(w.text(u"Label1"_s), u"Brak bazy"_s);
        EXPECT_EQ(w.text(u"Label2"_s), u"Podtytuł"_s);
        EXPECT_EQ(w.text(u"Edit1"_s), u"localhost:/srv/tvk5.fdb"_s);
        EXPECT_EQ(w.text(u"Label6"_s), u"connection refused"_s);
        EXPECT_EQ(w.text(u"Edit2"_s), u"Nie znaleziono pliku ini"_s);
        EXPECT_EQ(w.text(u"Memo2"_s), u""_s);
        w.click(u"XiButton1"_s);
    });
    expectClosingMessage(driver);
    ddberror("Brak bazy", "Podtytu\xb3", ini.constData(), "localhost:/srv/tvk5.fdb", "connection refused", 2);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
    // OK with a missing ini must not create the file.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"brak.ini"_s)));
}

// Unlocks the memo, adds a line and presses "OK"; answers the save question.
void editAndAnswer(ModalDriver& driver, bool save)
{
    // The memo shows the file with CRLF turned into LF. It stays read-only until CheckBox1 is
    // ticked.
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) {
        auto* memo = w.find<QPlainTextEdit>(u"Memo2"_s);
        ASSERT_TRUE(memo);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(w.text(u"Memo2"_s), u"[Serwer]\nServerPath=localhost:/srv/\n"_s);
        w.click(u"CheckBox1"_s);
        EXPECT_FALSE(memo->isReadOnly());
        memo->moveCursor(QTextCursor::End);
        w.type(u"Memo2"_s, u"Port=3051"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Ttaknie1"_s, [save](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Zmieniono plik ini. Zapisać ?"_s);
        // XiButton1 answers Tak and XiButton2 answers Nie.
        w.click(save ? u"XiButton1"_s : u"XiButton2"_s);
    });
    expectClosingMessage(driver);
}

TEST(DdberrorApi, EditedIniIsSavedOnlyOnYes)
{
    const QByteArray original = "[Serwer]\r\nServerPath=localhost:/srv/\r\n";
    // Each pass gets its own folder and file, so the pass that does not save cannot affect the
    // pass that saves.
    for (const bool save : {false, true}) {
        TempDir dir;
        const QString path = dir.writeFile(u"serwer.ini"_s, original);
        ModalDriver driver;
        editAndAnswer(driver, save);
        ddberror("t", "s", path.toUtf8().constData(), "db", "err", 0);
        EXPECT_EQ(driver.forcedCloses(), 0);
        // The saved file gets CRLF line ends back, and the typed line has no trailing break. On
        // Nie the bytes are left as they were.
        EXPECT_EQ(readFile(path),
                  save ? QByteArray("[Serwer]\r\nServerPath=localhost:/srv/\r\nPort=3051") : original)
            << (save ? "Tak" : "Nie");
    }
}

TEST(DdberrorApi, NullArgumentsShowEmptyTexts)
{
    ModalDriver driver;
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u""_s);
        EXPECT_EQ(w.text(u"Edit1"_s), u""_s);
        EXPECT_EQ(w.text(u"Edit2"_s), u"Nie znaleziono pliku ini"_s);
        w.click(u"XiButton1"_s);
    });
    expectClosingMessage(driver);
    // Every pointer is null, so all texts are empty except the missing-ini notice.
    ddberror(nullptr, nullptr, nullptr, nullptr, nullptr, 9);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace
