/*
 * Tests the backup and restore commands, the backup progress window and the automatic backup at
 * login against real databases. BackupCommandTest wires its own services object to the main, photo
 * and file connections from BackupFixture. AutomaticBackupHostTest and RestoreCommandTest inherit
 * that wiring. run and restore build a fresh BackupCommand for each call and gather every message
 * through setMessage, so an empty list means nothing was told.
 */
#include "backup/BackupCommand.h"

#include "BackupFixture.h"
#include "FakeClock.h"
#include "FakeFolderPicker.h"
#include "ModalDriver.h"
#include "backup/AutomaticBackupHost.h"
#include "backup/BackupPlan.h"
#include "backup/BackupSet.h"
#include "backup/BackupSetChoice.h"
#include "backup/BackupWindow.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "services/TVostekPlus.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;
using tv::app::BackupCommand;
using tv::schema::DatabaseKind;
using tv::test::selectRows;

namespace {

// The administration menu's backup on the program's own three connections.
class BackupCommandTest : public tv::test::BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        // Returns early when the base fixture skipped or failed fatally, so no connection is
        // opened in that case.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_main = m_databases.open(DatabaseKind::Main);
        m_photo = m_databases.open(DatabaseKind::Photo);
        m_file = m_databases.open(DatabaseKind::File);
        // The query is built on this transaction and handed to Config.MainQuery, which the code
        // under test reads.
        m_transaction = std::make_unique<tv::db::FbTransaction>(*m_main);
        m_query = std::make_unique<tv::db::FbQuery>(*m_main, *m_transaction);
        auto& config = m_services.Config;
        config.MainDb = m_main.get();
        config.MainQuery = m_query.get();
        config.PhotoDb = m_photo.get();
        config.FileDb = m_file.get();
        // Both extra databases are switched on, so a backup has to cover all three files.
        config.UsePhotoDb = config.UseFileDb = true;
        // The folder of the database files; besideTheDatabases lists the same folder.
        config.LocalDbFolder = m_databases.prefix();
        config.DatabaseUser = tv::test::InstalledDatabases::user();
        config.DatabasePassword = tv::test::InstalledDatabases::password();
        // BackupSettings in these tests reads and writes this station file.
        config.StationIni.setFileName(m_restored.filePath(u"station.ini"_s));
        m_services.Users.SetProgramPermissions();
        m_services.Log.SetProgramKinds();
        // The name later expected in the usr column of log1.
        m_services.Users.FullName = u"Kowalska Ewa"_s;
        m_services.Users.LoggedIn = true;
    }

    // The query is released before the transaction it was built on.
    void TearDown() override
    {
        m_query.reset();
        m_transaction.reset();
    }

    // Clears every permission, then sets the given one-based numbers: 1 sets Permissions[0].
    // LoggedIn is left as it was.
    void grant(std::initializer_list<int> permissions)
    {
        m_services.Users.Permissions.fill(false);
        for (int n : permissions)
            m_services.Users.Permissions[std::size_t(n - 1)] = true;
    }

    // Runs one backup with a null parent and returns the messages in the order they were told.
    QStringList run()
    {
        QStringList told;
        BackupCommand command(m_services, nullptr);
        command.setMessage([&](const QString& text) { told.append(text); });
        command.run();
        return told;
    }

    tv::TVostekPlus m_services;
    std::unique_ptr<tv::db::FbConnection> m_main, m_photo, m_file;
    std::unique_ptr<tv::db::FbTransaction> m_transaction;
    std::unique_ptr<tv::db::FbQuery> m_query;
    tv::test::FakeFolderPicker m_picker;
};

// Permission 1 alone is enough to run the backup; the next test refuses every combination without
// it.
TEST_F(BackupCommandTest, AnAdministratorBacksUpIntoTheChosenFolderWhichIsRemembered)
{
    grant({1});
    m_picker.setAnswer(m_folder.path());
    const QStringList told = run();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(u"Kopia zapasowa baz danych wykonana i sprawdzona: "_s))
        << told.first().toStdString();
    EXPECT_EQ(m_picker.title(), u"Folder kopii zapasowych"_s);
    const auto sets = tv::backup::BackupSet::list(m_folder.path());
    ASSERT_EQ(sets.size(), 1);
    // One set holding all three database files, named by their base names.
    EXPECT_TRUE(sets.first().hasAll({u"tvk5"_s, u"fotobase"_s, u"bazaplikow"_s}));
    // The chosen folder is written to the station settings.
    EXPECT_EQ(tv::backup::BackupSettings(m_services.Config.StationIni).folder(), m_folder.path());

    // Read through a newly opened main connection rather than the fixture's query.
    const auto logged = selectRows(*m_databases.open(DatabaseKind::Main), u"select te, usr, ev from log1"_s);
    ASSERT_EQ(logged.size(), 1u);
    // Exactly one log row, with the command's kind, the user's full name, and the same text as the
    // message.
    EXPECT_EQ(logged[0][0].toInt(), BackupCommand::kLogKind);
    EXPECT_EQ(logged[0][1].toString(), u"Kowalska Ewa"_s);
    EXPECT_EQ(logged[0][2].toString(), told.first());

    // The next time the chooser opens on the remembered folder.
    m_picker.setAnswer(std::nullopt);
    EXPECT_EQ(run(), QStringList());
    // The chooser opened on the folder remembered by the first run.
    EXPECT_EQ(m_picker.startFolder(), m_folder.path());
    EXPECT_EQ(tv::backup::BackupSet::list(m_folder.path()).size(), 1);
}

TEST_F(BackupCommandTest, OnlyAnAdministratorMayRunIt)
{
    struct Case
    {
        std::initializer_list<int> permissions;
        bool loggedIn;
    };
    // Every permission except 1 while logged in, no permission at all, and permission 1 while
    // logged out. Each case gets only notAllowedText.
    const Case cases[] = {{{2, 3, 4, 5, 6, 7, 8}, true}, {{}, true}, {{1}, false}};
    for (const Case& c : cases) {
        grant(c.permissions);
        m_services.Users.LoggedIn = c.loggedIn;
        m_picker.setAnswer(m_folder.path());
        EXPECT_EQ(run(), QStringList{BackupCommand::notAllowedText()});
    }
    // The picker was never called in any case, so the rights check comes before the folder choice.
    EXPECT_EQ(m_picker.calls(), 0);
    EXPECT_EQ(folderEntries(), QStringList());
}

} // namespace

namespace {

using tv::app::BackupWindow;
using tv::backup::DatabaseBackup;

class BackupWindowTest : public tv::test::BackupFixture
{
};

// The progress index is zero-based and shown plus one: index 0 of 3 gives "(1 z 3)", index 2 gives
// "(3 z 3)". The phase chooses the copy or check wording, and the window kind chooses backup or
// restore wording. The last two numbers never appear in the text.
TEST_F(BackupWindowTest, StepTextsNameTheDatabaseAndThePhase)
{
    const struct
    {
        DatabaseBackup::Progress progress;
        QString text;
    } cases[] = {
        {{0, 3, u"bazy głównej"_s, DatabaseBackup::Phase::Copy, 10, 100}, u"Kopia bazy głównej (1 z 3)"_s},
        {{2, 3, u"bazy plików"_s, DatabaseBackup::Phase::Check, 0, 0},
         u"Sprawdzanie kopii bazy plików (3 z 3)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupWindow::stepText(BackupWindow::Kind::Backup, c.progress), c.text);
    const DatabaseBackup::Progress restoring{1, 3, u"bazy grafik"_s, DatabaseBackup::Phase::Copy, 5, 10};
    EXPECT_EQ(BackupWindow::stepText(BackupWindow::Kind::Restore, restoring),
              u"Przywracanie bazy grafik (2 z 3)"_s);
}

TEST_F(BackupWindowTest, ClosingTheWindowCancelsAndItStaysUntilTheFilesAreGone)
{
    DatabaseBackup backup = makeBackup();
    BackupWindow window(backup, m_folder.path(), QDateTime::currentDateTime(), false);
    bool openWhenClosed = false;
    // The zero-delay timer fires once runModal's loop is running, so the lambda acts on the open
    // window.
    QTimer::singleShot(0, &window, [&] {
        // The photograph for the documentation, when asked for: during the large document.
        const QString shots = qEnvironmentVariable("TERVANA_SCREENSHOTS");
        // Only when the screenshot variable is set, it waits for the step label to reach the file
        // database copy before saving the picture. Otherwise it rejects at once.
        while (!shots.isEmpty() && !window.stepLabel()->text().startsWith(u"Kopia bazy plików"_s))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!shots.isEmpty())
            window.grab().save(shots + u"/backup-window.png"_s);
        window.reject();
        // Rejecting only requests the cancel, so the window must still be visible here.
        openWhenClosed = window.isVisible();
    });
    const DatabaseBackup::Result result = window.runModal();
    EXPECT_TRUE(openWhenClosed);
    // The backup reports Cancelled, and the check of folderEntries below shows that its partial
    // files were removed.
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Cancelled);
    EXPECT_TRUE(window.cancelRequested());
    EXPECT_FALSE(window.cancelButton()->isEnabled());
    EXPECT_EQ(window.stepLabel()->text(), u"Przerywanie…"_s);
    EXPECT_EQ(folderEntries(), QStringList());
}

} // namespace

namespace {

using tv::app::AutomaticBackupHost;

// Where the login hands over: notes each opening of the main window and
// which backup sets were in the folder at that moment.
class RecordingMainWindow final : public tv::app::MainWindowHost
{
public:
    explicit RecordingMainWindow(QString folder) : m_folder(std::move(folder)) {}
    void prepare(const tv::users::TZR_Users&) override { ++prepared; }
    // Records how many sets existed when the main window was shown, so the test sees whether the
    // backup ran before it.
    void exec() override { setsWhenShown.append(int(tv::backup::BackupSet::list(m_folder).size())); }

    int prepared = 0;
    QList<int> setsWhenShown;

private:
    QString m_folder;
};

class AutomaticBackupHostTest : public BackupCommandTest
{
protected:
    // Writes the folder, switches the automatic backup on, and keeps 2 sets in the station
    // settings.
    void switchOn(const QString& folder)
    {
        tv::backup::BackupSettings settings(m_services.Config.StationIni);
        settings.setFolder(folder);
        settings.setAutomatic(true);
        settings.setKeep(2);
    }
};

TEST_F(AutomaticBackupHostTest, TheFirstLoginOfADayBacksUpBeforeTheMainWindowOpens)
{
    // Only permission 3 is granted, yet the automatic backup still runs.
    grant({3}); // any user, not only an administrator
    switchOn(m_folder.path());
    RecordingMainWindow mainWindow(m_folder.path());
    AutomaticBackupHost host(m_services, mainWindow);
    QStringList told;
    host.setMessage([&](const QString& text) { told.append(text); });
    QDateTime now(QDate(2026, 9, 1), QTime(6, 0));
    tv::test::FakeClock clock(now);

    // prepare is forwarded to the main window once, as the first expectation checks.
    host.prepare(m_services.Users);
    host.exec();
    // Four hours later on the same day no new set is made (1, 1). On the next day a second set
    // appears (2), and keep 2 leaves both.
    now = now.addSecs(4 * 3600);
    clock.setNow(now);
    host.exec();
    now = now.addDays(1);
    clock.setNow(now);
    host.exec();
    EXPECT_EQ(mainWindow.prepared, 1);
    EXPECT_EQ(mainWindow.setsWhenShown, (QList<int>{1, 1, 2}));
    EXPECT_EQ(told, QStringList());
    const auto sets = tv::backup::BackupSet::list(m_folder.path());
    ASSERT_EQ(sets.size(), 2);
    EXPECT_TRUE(sets.at(0).automatic);
    // The first set in the list carries the stamp of the third login, taken from FakeClock.
    EXPECT_EQ(sets.at(0).stamp, now);
    const auto logged =
        selectRows(*m_databases.open(DatabaseKind::Main), u"select usr from log1 where te = 4"_s);
    // One row of this kind for each of the two backups.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(AutomaticBackupHostTest, AFailedBackupIsToldAndTheMainWindowStillOpens)
{
    grant({1});
    switchOn(m_folder.path());
    // With no main connection and a nonexistent local folder the backup fails. Exactly one failure
    // message is told, the main window still opens with no set, and the folder stays empty.
    m_services.Config.MainDb = nullptr;
    m_services.Config.LocalDbFolder = m_folder.path() + u"brak/"_s;
    RecordingMainWindow mainWindow(m_folder.path());
    AutomaticBackupHost host(m_services, mainWindow);
    QStringList told;
    host.setMessage([&](const QString& text) { told.append(text); });
    host.exec();
    EXPECT_EQ(mainWindow.setsWhenShown, QList<int>{0});
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(u"Kopia zapasowa baz danych nie powiodła się: "_s))
        << told.first().toStdString();
    EXPECT_EQ(folderEntries(), QStringList());
}

TEST_F(AutomaticBackupHostTest, NothingHappensWhileSwitchedOff)
{
    grant({1});
    // A folder is set but the automatic flag is not, so no backup is made.
    tv::backup::BackupSettings(m_services.Config.StationIni).setFolder(m_folder.path());
    RecordingMainWindow mainWindow(m_folder.path());
    AutomaticBackupHost host(m_services, mainWindow);
    host.exec();
    EXPECT_EQ(mainWindow.setsWhenShown, QList<int>{0});
    EXPECT_EQ(folderEntries(), QStringList());
}

} // namespace

namespace {

using tv::test::ModalDriver;
using tv::test::ModalWindow;

class RestoreCommandTest : public BackupCommandTest
{
protected:
    // Makes a complete set stamped kSetStamp and then inserts product 7001. A restore that works
    // removes that product again.
    void SetUp() override
    {
        BackupCommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const auto result = makeBackup().run(m_folder.path(), kSetStamp, false);
        ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();
        tv::test::execCommitted(*m_main, u"insert into p_prod (id, nazwa) values (7001, 'po kopii')"_s);
        m_picker.setAnswer(m_folder.path());
    }

    // The set picker records each offered set's describe text when offered is given, and always
    // picks the first set.
    bool restore(QStringList* told, QStringList* offered = nullptr)
    {
        BackupCommand command(m_services, nullptr);
        command.setMessage([told](const QString& text) { told->append(text); });
        command.setSetPicker([offered](const QList<tv::backup::BackupSet>& sets) {
            if (offered)
                for (const auto& set : sets)
                    offered->append(tv::app::BackupSetChoice::describe(set));
            return std::optional<tv::backup::BackupSet>(sets.first());
        });
        return command.restore();
    }

    int productsAfterTheCopy() const
    {
        // 1 before a restore, 0 after a restore that worked.
        return tv::test::selectValue(*m_main, u"select count(*) from p_prod where id = 7001"_s).toInt();
    }

    QStringList besideTheDatabases() const
    {
        // File names in the database folder that contain ".fdb", sorted by name, so the
        // *.before-restore copies are listed too.
        QStringList names = QDir(m_databases.prefix()).entryList(QDir::Files, QDir::Name);
        names.removeIf([](const QString& name) { return !name.contains(u".fdb"_s); });
        return names;
    }

    const QDateTime kSetStamp{QDate(2026, 7, 8), QTime(9, 10, 11)};
};

TEST_F(RestoreCommandTest, AConfirmedSetReplacesTheDatabasesWhichAreAttachedAgain)
{
    grant({1});
    // An older set of the administrator's and one with a file missing are offered and left out.
    m_folder.writeFile(tv::backup::BackupSet::fileName(kSetStamp.addDays(-1), true, u"tvk5"_s), "niepełna");
    QStringList told, offered;
    ModalDriver driver;
    // The question shows the set's stamp, and the driver clicks XiButton1, which lets the restore
    // go ahead.
    driver.expect(u"Ttaknie1"_s, [this](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s),
                  u"Przywrócić bazy danych z kopii z dnia 08.07.2026 09:10:11? Obecne pliki zostaną "
                  u"zachowane jako *.before-restore."_s);
        const QString shots = qEnvironmentVariable("TERVANA_SCREENSHOTS");
        if (!shots.isEmpty())
            w.widget()->grab().save(shots + u"/restore-question.png"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_TRUE(restore(&told, &offered));
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(offered, QStringList{u"08.07.2026 09:10:11 (kopia administratora)"_s});
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(),
              u"Bazy danych przywrócone z kopii z dnia 08.07.2026 09:10:11; poprzednie pliki zachowano "
              u"jako *.before-restore."_s);
    // All three connections are attached again after the files were replaced.
    for (tv::db::FbConnection* connection : {m_main.get(), m_photo.get(), m_file.get()})
        EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(productsAfterTheCopy(), 0);
    // Each database file now has its before-restore copy beside it.
    EXPECT_EQ(besideTheDatabases(),
              (QStringList{u"bazaplikow.fdb"_s, u"bazaplikow.fdb.before-restore"_s, u"fotobase.fdb"_s,
                           u"fotobase.fdb.before-restore"_s, u"tvk5.fdb"_s, u"tvk5.fdb.before-restore"_s}));
    // Logged in the restored event log.
    const auto logged = selectRows(*m_main, u"select te, usr, ev from log1"_s);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0][2].toString(), told.first());
}

TEST_F(RestoreCommandTest, NoAnswerOrNoRightLeavesEverythingAsItWas)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> permissions;
        bool serverMode;
        bool asked;
        QString told;
    };
    // Answering no with XiButton2, lacking permission 1, and server mode all return false. The
    // product stays and no before-restore file appears.
    const Case cases[] = {
        {"the question answered no", {1}, false, true, QString()},
        {"not an administrator", {2}, false, false, BackupCommand::notAllowedText()},
        {"server mode",
         {1},
         true,
         false,
         u"Przywracanie z kopii zapasowej jest dostępne tylko w wersji jednostanowiskowej; bazy na serwerze "
         u"przywraca jego administrator."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grant(c.permissions);
        // Set in every case, so one case's server mode does not carry into the next.
        m_services.Config.ServerMode = c.serverMode;
        ModalDriver driver;
        // Only the first case reaches the question; the other two are refused before it is asked.
        if (c.asked)
            driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
        QStringList told;
        EXPECT_FALSE(restore(&told));
        EXPECT_EQ(told, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        EXPECT_EQ(productsAfterTheCopy(), 1);
        EXPECT_EQ(besideTheDatabases(), (QStringList{u"bazaplikow.fdb"_s, u"fotobase.fdb"_s, u"tvk5.fdb"_s}));
    }
}

} // namespace
