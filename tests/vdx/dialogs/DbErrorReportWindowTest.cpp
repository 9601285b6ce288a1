/*
 * Checks the database-error window reached through ddberror and the plain-text report it saves.
 * The file chooser and the clock are fakes held by the fixture, so the save path, the cancel case
 * and the date in the report heading are all fixed by the test. runReport drives the window with
 * ModalDriver, presses the report button and then the close button, and confirms the Tok1 message
 * that follows; the saved report is then read back with readLines and compared line by line.
 */
#include "FakeClock.h"
#include "FakeFileChooser.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "vdx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::test::TempDir;
using namespace Qt::StringLiterals;

namespace {

class DbErrorReportWindow : public ::testing::Test
{
protected:
    // Opens the window, presses the report button, then "OK".
    void runReport(const char* iniPath)
    {
        ModalDriver driver;
        driver.expect(u"Tfdberror"_s, [](ModalWindow& w) {
            w.click(u"XiButton2"_s);
            w.click(u"XiButton1"_s);
        });
        driver.expect(u"Tok1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
        // The error text holds a CRLF, which becomes two separate lines of the report.
        ddberror("Brak", "", iniPath, "localhost:/srv/tvk5.fdb",
                 "Unable to complete network request\r\nConnection refused", 2);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(driver.forcedCloses(), 0);
    }

    tv::test::FakeFileChooser m_chooser;
    // The fixed time makes the date in the report heading known to the expectations below.
    tv::test::FakeClock m_clock{QDateTime(QDate(2006, 3, 31), QTime(14, 5, 9))};
    TempDir m_dir;
};

QStringList readLines(const QString& path)
{
    QFile f(path);
    // A missing report gives one placeholder line so the comparison fails with a readable
    // difference instead of an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return {u"<missing>"_s};
    QString text = QString::fromUtf8(f.readAll());
    // The report must end with a newline; dropping it before the split keeps an empty last element
    // out of the list.
    EXPECT_TRUE(text.endsWith(u'\n'));
    text.chop(1);
    return text.split(u'\n');
}

TEST_F(DbErrorReportWindow, TwoLineErrorWithEmptyIniGivesTenLines)
{
    const QString ini = m_dir.writeFile(u"serwer.ini"_s, QByteArray());
    m_chooser.answer = m_dir.filePath(u"raport.txt"_s);
    runReport(ini.toUtf8().constData());
    EXPECT_EQ(m_chooser.calls, 1);
    EXPECT_EQ(m_chooser.suffix, u"txt"_s);
    EXPECT_EQ(m_chooser.filters, QStringList{u"Plik tekstowy (*.txt)"_s});
    const QString rule(43, u'-');
    // Ten lines for an empty ini: heading, program path, database, a rule of 43 dashes, the error
    // label, another rule, the two error lines, a last rule and the ini path.
    const QStringList expected = {
        u"Raport o błędnym połączeniu wygenerowany 2006-03-31"_s,
        u"Aplikacja: "_s + QCoreApplication::applicationFilePath(),
        u"Aplikacja usiłowała podłączyć się do bazy localhost:/srv/tvk5.fdb"_s,
        rule,
        u"Kod błędu:"_s,
        rule,
        u"Unable to complete network request"_s,
        u"Connection refused"_s,
        rule,
        u"plik ini: "_s + ini,
    };
    EXPECT_EQ(readLines(m_chooser.answer), expected);
}

TEST_F(DbErrorReportWindow, MissingIniIsNamedAndIniTextFollows)
{
    m_chooser.answer = m_dir.filePath(u"r1.txt"_s);
    runReport(m_dir.filePath(u"brak.ini"_s).toUtf8().constData());
    const QStringList lines = readLines(m_chooser.answer);
    ASSERT_EQ(lines.size(), 10);
    // A missing ini keeps ten lines but puts a not-found note where the path would go.
    EXPECT_EQ(lines[9], u"plik ini: Nie znaleziono pliku ini"_s);

    const QString ini = m_dir.writeFile(u"s.ini"_s, "[Serwer]\r\nServerPath=x\r\n");
    m_chooser.answer = m_dir.filePath(u"r2.txt"_s);
    runReport(ini.toUtf8().constData());
    const QStringList withIni = readLines(m_chooser.answer);
    // An existing ini adds its contents after line ten, one line per ini line with the CRLF
    // stripped, giving twelve.
    ASSERT_EQ(withIni.size(), 12);
    EXPECT_EQ(withIni[10], u"[Serwer]"_s);
    EXPECT_EQ(withIni[11], u"ServerPath=x"_s);
}

TEST_F(DbErrorReportWindow, CancelledChoiceWritesNothing)
{
    // An empty answer stands for a cancelled choice: the chooser is still asked once, yet no file
    // appears in the folder, and a null ini path is accepted.
    m_chooser.answer.clear();
    runReport(nullptr);
    EXPECT_EQ(m_chooser.calls, 1);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DbErrorReportWindow, UnwritableReportIsShownAndTheWindowStaysOpen)
{
    // The subfolder does not exist, so writing fails; the error box names the file and the same
    // report window then comes up as the next step, still open, to be closed normally.
    m_chooser.answer = m_dir.filePath(u"brak/raport.txt"_s);
    ModalDriver driver;
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    driver.expect(u"VdxErrorBox"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"qt_msgbox_label"_s).contains(u"raport.txt"_s));
        w.close();
    });
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    driver.expect(u"Tok1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    ddberror("t", "s", nullptr, "db", "e", 0);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace
