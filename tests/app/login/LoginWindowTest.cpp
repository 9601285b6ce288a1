/*
 * Drives the program's login window end to end through LoginFixture, which starts the program on a
 * local embedded database and records what the main window, the notice and the log received. The
 * LoginWindow fixture starts the program and activates it once, so every test begins with the main
 * database attached, no modal window shown and the password field Edit1 ready. Tests type into
 * that field with QTest and press Enter or click buttons. They then check m_mainWindow (how often
 * it was shown and for whom), the Users service state and the log rows. ModalDriver answers the
 * modal windows a test expects and counts any others it had to close by force. A FakeClock variant
 * moves time by hand so the throttle after repeated failures is checked without waiting.
 */
#include "FakeClock.h"
#include "LoginFixture.h"
#include "data/TPDM.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "login/LoginController.h"
#include "login/TForm1.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "users/PermissionString.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::test::LoginFixture;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Fixture shared by every test below except the last; it owns no state of its own beyond what
// LoginFixture sets up.
class LoginWindow : public LoginFixture
{
protected:
    // Order matters: the base sets up the world, startProgram creates the program, and only then
    // can activation run.
    void SetUp() override
    {
        LoginFixture::SetUp();
        startProgram();
        // A fatal assertion inside startProgram only leaves that helper, so SetUp must stop here
        // itself or activate would run on a program that did not start.
        if (HasFatalFailure())
            return;
        // A driver with no expectations closes any modal window by force and counts it, so zero
        // forced closes proves activation showed nothing.
        ModalDriver driver; // a current database shows no window at start
        activate();
        EXPECT_EQ(driver.forcedCloses(), 0);
        // Fatal here because every test relies on an attached main database.
        ASSERT_TRUE(m_program->PDM().pFIBDatabase1.isConnected());
    }

    // Looks the field up by object name on each call, so it returns nullptr if Edit1 is missing;
    // the first login test checks for that.
    tv::look::TxiEdit* field() { return m_program->Form1().findChild<tv::look::TxiEdit*>(u"Edit1"_s); }
    tv::look::XiButton* button(const QString& name)
    {
        return m_program->Form1().findChild<tv::look::XiButton*>(name);
    }
    // The trailing space is kept because the prepared names and the log rows are compared exactly.
    // "Nowak Jan" below shows the same surname, space, first name shape.
    QString adminName() const { return u"Administrator "_s; }
};

// After a first start the three database files exist in the local folder, and the notice names the
// administrator, the folder and the backup setting.
TEST_F(LoginWindow, FirstStartCreatedTheThreeDatabasesAndNamedTheAdministrator)
{
    for (const char* name : {"tvk5.fdb", "fotobase.fdb", "bazaplikow.fdb"})
        EXPECT_TRUE(QFileInfo::exists(localFolder() + QString::fromLatin1(name))) << name;
    EXPECT_TRUE(m_notice.contains(u"Administrator"_s));
    // The newline on both sides makes the folder a line of its own, not text run into its
    // neighbours.
    EXPECT_TRUE(m_notice.contains(u"\nBazy danych są w folderze "_s + localFolder() + u'\n'))
        << m_notice.toStdString();
    EXPECT_TRUE(m_notice.endsWith(
        u"\nAutomatyczne kopie zapasowe włącza administrator: Administracja, Ustawienia kopii zapasowych."_s));
    // Only the length of the generated password is fixed, not its content.
    EXPECT_GE(m_adminPassword.size(), 16);
    EXPECT_TRUE(m_program->PDM().pFIBDatabaseFOTO.isConnected());
    EXPECT_TRUE(m_program->PDM().pFIBDatabaseFILE.isConnected());
    // Connected stays false on a single station; the server tests expect it true.
    EXPECT_FALSE(m_services.Config.Connected) << "single station";
    EXPECT_EQ(m_terminated, 0);
    EXPECT_EQ(m_mainWindow.shown, 0);
}

// Checks the notice's look as captured by the fixture: the information icon, a window sized to its
// longest line, and no wrapped line.
TEST_F(LoginWindow, FirstStartNoticeIsAnInformationShownWhole)
{
    const NoticeLook& look = m_noticeLook;
    // The icon is told apart by its colour shares: mostly blue, almost no red.
    EXPECT_GT(look.iconBlue, 0.3) << "the information picture";
    EXPECT_LT(look.iconRed, 0.05) << "not the error picture";
    const QFontMetrics metrics(look.font);
    int widest = 0;
    const QStringList lines = m_notice.split(u'\n');
    // A rectangle far larger than any line, with flags 0, measures each line as it is, without
    // wrapping.
    const QRect unbounded(0, 0, 100000, 100000);
    for (const QString& line : lines)
        widest = std::max(widest, metrics.boundingRect(unbounded, 0, line).width());
    EXPECT_EQ(lines.size(), 5); // created, password, write it down, the folder, backups
    // The window is the widest line plus 65 pixels of icon and margins; for example, a widest line
    // of 400 px gives a window 465 px wide.
    EXPECT_EQ(look.window.width(), widest + 65) << "as wide as the widest line, not the whole text";
    // The label's height equals the unwrapped height of all five lines, so any wrapped line would
    // make it taller and fail.
    EXPECT_EQ(look.label.height(), metrics.boundingRect(unbounded, 0, m_notice).height())
        << "five lines, none wrapped";
    EXPECT_LE(look.label.right(), look.window.width());
    EXPECT_GE(look.icon.top(), look.label.bottom()) << "the last line above the icon";
    EXPECT_GE(look.button.top(), look.label.bottom()) << "the last line above the button";
    EXPECT_LE(look.button.bottom(), look.window.height());
}

// The password is typed in lower case and still accepted, so the comparison ignores case; "NOWAK1"
// below shows the same.
TEST_F(LoginWindow, LoginByEnterInThePasswordField)
{
    tv::look::TxiEdit* edit = field();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    QTest::keyClicks(edit, m_adminPassword.toLower());
    QTest::keyClick(edit, Qt::Key_Return);
    // The field is emptied after a successful login, so the password does not stay on screen.
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(m_mainWindow.preparedFor, QStringList{adminName()});
    EXPECT_EQ(m_mainWindow.shown, 1);
    // One row per login: the user's name, then the action after '|'.
    EXPECT_EQ(logRows(1), QStringList{adminName() + u"|Logowanie"_s});
}

TEST_F(LoginWindow, LoginByTheButton)
{
    QTest::keyClicks(field(), m_adminPassword);
    QTest::mouseClick(button(u"XiButton1"_s), Qt::LeftButton);
    EXPECT_EQ(field()->text(), QString());
    EXPECT_EQ(m_mainWindow.shown, 1);
    // The administrator gets permission 1 once logged in through the button.
    EXPECT_TRUE(m_services.Users.HasPermission(1));
}

TEST_F(LoginWindow, EnterOnAButtonLogsInToo)
{
    QTest::keyClicks(field(), m_adminPassword);
    // Enter pressed with focus on a different button also submits the password.
    QTest::keyClick(button(u"XiButton2"_s), Qt::Key_Enter);
    EXPECT_EQ(m_mainWindow.shown, 1);
}

TEST_F(LoginWindow, FailedAttemptEmptiesTheFieldAndIsLoggedWithoutTheTypedText)
{
    // A wrong password and then an empty one: both leave the field empty.
    for (const QString& typed : {u"wrong"_s, QString()}) {
        QTest::keyClicks(field(), typed);
        QTest::keyClick(field(), Qt::Key_Return);
        EXPECT_EQ(field()->text(), QString());
    }
    EXPECT_EQ(m_mainWindow.shown, 0);
    // Only the wrong password wrote a row. It has no user name before '|' and does not contain the
    // typed text.
    EXPECT_EQ(logRows(1), QStringList{u"|Nieudane logowanie"_s}) << "an empty field is no attempt";
    EXPECT_FALSE(m_services.Users.LoggedIn);
}

namespace {

// The clock stands still unless the test moves it, so no test waits.
class LoginWindowOnAClock : public LoginWindow
{
protected:
    // Declared before m_clock so it is initialised first; m_clock is built from it, and reversing
    // the two would start the clock from an unset value.
    const QDateTime m_start{QDate(2026, 3, 2), QTime(8, 0)};
    tv::test::FakeClock m_clock{m_start};
};

} // namespace

// Three failures start a 5 s wait. At 2 s a correct password is still refused and the label counts
// down to 3 s (5 − 2). At 5 s the login goes through.
TEST_F(LoginWindowOnAClock, AfterThreeFailuresTheWindowWaitsBeforeTheNextAttempt)
{
    const auto* wait = m_program->Form1().findChild<QLabel*>(u"LabelWait"_s);
    ASSERT_NE(wait, nullptr);
    // Types the text and presses Enter, the same path as a manual attempt.
    const auto attempt = [this](const QString& typed) {
        QTest::keyClicks(field(), typed);
        QTest::keyClick(field(), Qt::Key_Return);
    };
    // The first two failures leave the wait label hidden.
    for (const QString& typed : {u"zle1"_s, u"zle2"_s}) {
        attempt(typed);
        EXPECT_TRUE(wait->isHidden());
    }
    attempt(u"zle3"_s);
    EXPECT_FALSE(wait->isHidden());
    EXPECT_EQ(wait->text(), u"Zbyt wiele nieudanych prób. Następna próba za 5 s."_s);

    // The attempt made during the wait is refused without writing a failure row; the log below
    // holds only three failures.
    m_clock.setNow(m_start.addSecs(2));
    attempt(m_adminPassword);
    EXPECT_EQ(m_mainWindow.shown, 0) << "refused while the wait runs";
    EXPECT_EQ(wait->text(), u"Zbyt wiele nieudanych prób. Następna próba za 3 s."_s);

    // Exactly 5 s after the third failure counts as the end of the wait.
    m_clock.setNow(m_start.addSecs(5));
    attempt(m_adminPassword);
    EXPECT_EQ(m_mainWindow.shown, 1);
    EXPECT_TRUE(wait->isHidden());
    EXPECT_EQ(logRows(1), QStringList({u"|Nieudane logowanie"_s, u"|Nieudane logowanie"_s,
                                       u"|Nieudane logowanie"_s, adminName() + u"|Logowanie"_s}));
}

// Each database's generation counter changes when it is reopened. Equal counters after two more
// activations show that no activation after the first reopens anything.
TEST_F(LoginWindow, SecondActivationDoesNotReopenTheDatabases)
{
    const quint64 main = m_program->PDM().pFIBDatabase1.generation();
    const quint64 photo = m_program->PDM().pFIBDatabaseFOTO.generation();
    activate();
    // Lets queued events from the first activation run before the next one.
    QApplication::processEvents();
    activate();
    EXPECT_EQ(m_program->PDM().pFIBDatabase1.generation(), main);
    EXPECT_EQ(m_program->PDM().pFIBDatabaseFOTO.generation(), photo);
    EXPECT_EQ(m_mainWindow.shown, 0);
}

// While the main window is shown, whileShown logs the administrator out, so control returns to the
// login window and a second user can log in.
TEST_F(LoginWindow, LogoutAndLoginByAnotherUser)
{
    tv::users::PermissionString rights;
    // Permission n sits at index n − 1, so these set permissions 3 and 8.
    rights.permissions[3 - 1] = true;
    rights.permissions[8 - 1] = true;
    addUser(u"Nowak"_s, u"Jan"_s, u"nowak1"_s, rights.encode());
    // The main window's "Wyloguj".
    m_mainWindow.whileShown = [this] { m_services.Users.Logout(); };

    QTest::keyClicks(field(), m_adminPassword);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(m_services.Users.LoggedIn);
    // The password was stored as "nowak1"; upper case works because the check ignores case.
    QTest::keyClicks(field(), u"NOWAK1"_s);
    QTest::keyClick(field(), Qt::Key_Return);

    // preparedFor collects every user the main window was prepared for, in login order.
    EXPECT_EQ(m_mainWindow.preparedFor, (QStringList{adminName(), u"Nowak Jan"_s}));
    EXPECT_EQ(logRows(1), (QStringList{adminName() + u"|Logowanie"_s, u"Nowak Jan|Logowanie"_s}));
    EXPECT_FALSE(m_services.Users.LoggedIn);
    EXPECT_EQ(m_mainWindow.shown, 2);
}

// Reads HasPermission for permissions 1 to 9 while the main window is shown; only permission 4,
// the one given to this user, may be true.
TEST_F(LoginWindow, PreparedUserCarriesOnlyItsOwnPermissions)
{
    tv::users::PermissionString rights;
    rights.permissions[4 - 1] = true;
    addUser(u"Kowalska"_s, u"Ewa"_s, u"ewa"_s, rights.encode());
    std::array<bool, 9> seen{};
    m_mainWindow.whileShown = [&] {
        for (int n = 1; n <= 9; ++n)
            seen[std::size_t(n - 1)] = m_services.Users.HasPermission(n);
    };
    QTest::keyClicks(field(), u"ewa"_s);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(seen, (std::array<bool, 9>{false, false, false, true, false, false, false, false, false}));
}

// The attachment is marked lost and the file moved away, so the login must reconnect and fail.
// After the file is put back, the same window logs in.
TEST_F(LoginWindow, DatabaseFailureAtLoginIsShownAndTheRetryWorks)
{
    // The attachment goes away and the file cannot be reached for a while.
    const QString main = localFolder() + u"tvk5.fdb"_s;
    // Makes the program treat the open attachment as gone, so it has to attach again.
    m_program->PDM().pFIBDatabase1.markLost();
    ASSERT_TRUE(QFile::rename(main, main + u".away"_s));
    ModalDriver driver;
    // Any non-empty message is enough here; its wording is not checked.
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_FALSE(w.text(u"Label1"_s).isEmpty());
        w.click(u"XiButton1"_s);
    });
    QTest::keyClicks(field(), m_adminPassword);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(driver.done()) << "the failure must be shown";
    EXPECT_EQ(m_mainWindow.shown, 0);
    EXPECT_FALSE(m_services.Users.LoggedIn);

    ASSERT_TRUE(QFile::rename(main + u".away"_s, main));
    QTest::keyClicks(field(), m_adminPassword);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(m_mainWindow.shown, 1);
    // The failed database attempt wrote no row; only the successful login appears.
    EXPECT_EQ(logRows(1), QStringList{adminName() + u"|Logowanie"_s});
}

// A password salt value that cannot be used gives one fixed message, no login and an emptied
// field.
TEST_F(LoginWindow, ADamagedPasswordSaltIsShownInPolishAndNobodyIsLoggedIn)
{
    {
        // Separate attachment in its own block so connection, transaction and query are destroyed
        // before the program logs in.
        tv::db::FbConnection connection;
        connection.attach(localFolder() + u"tvk5.fdb"_s, tv::test::EmbeddedDb::user(),
                          tv::test::EmbeddedDb::password());
        tv::db::FbTransaction transaction(connection);
        tv::db::FbQuery query(connection, transaction);
        query.runFresh(u"update USTAWIENIA set WARTOSC = 'xyz' where KLUCZ = 'PASS_SALT'"_s);
    }
    QString shown;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&shown](ModalWindow& w) {
        shown = w.text(u"Label1"_s);
        w.click(u"XiButton1"_s);
    });
    QTest::keyClicks(field(), m_adminPassword);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(shown, u"Sól haseł zapisana w bazie danych jest uszkodzona."_s);
    EXPECT_EQ(m_mainWindow.shown, 0);
    EXPECT_FALSE(m_services.Users.LoggedIn);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The two Ttaknie1 expectations are answered in order: XiButton2 on the first close request keeps
// the window, XiButton1 on the second closes it.
TEST_F(LoginWindow, CloseAsksAndClosesOnYes)
{
    m_program->Form1().show();
    ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    m_program->Form1().XiButton3Click();
    EXPECT_TRUE(m_program->Form1().isVisible()) << "no keeps it open";
    m_program->Form1().XiButton3Click();
    EXPECT_FALSE(m_program->Form1().isVisible());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace

// Runs on the bare LoginFixture, with no program started. A dangling link under the debug link's
// name in /dev/shm, where Linux keeps POSIX shared memory objects, makes start fail.
TEST_F(LoginFixture, StartHoldsTheDebugLinkAndStopsWithoutIt)
{
    // A name that cannot be opened: a link where the section should be.
    const QByteArray path = "/dev/shm/" + QFile::encodeName(m_services.DebugLink.name());
    // symlink returns 0 on success; the path is printed if it fails.
    ASSERT_EQ(::symlink("/nonexistent/tervana", path.constData()), 0) << path.constData();
    {
        ModalDriver driver;
        QString shown;
        driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
            shown = w.text(u"Label1"_s);
            w.click(u"XiButton1"_s);
        });
        EXPECT_FALSE(m_program->start());
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(shown, u"Error creating memory mapped file"_s);
    }
    // A refused start leaves the link closed.
    EXPECT_FALSE(m_services.DebugLink.isOpen());
    ::unlink(path.constData());

    // With the link removed, the same fixture starts normally and shows the login window.
    startProgram();
    EXPECT_TRUE(m_services.DebugLink.isOpen());
    EXPECT_TRUE(m_program->Form1().isVisible());
}
