/*
 * Tests DatabaseBackup end to end on the installed test databases that BackupFixture provides. A
 * run copies each database to a stamped file, reads each copy back and writes a sums file; the
 * tests then restore the set into a fresh folder. Runs take a folder, a stamp, an automatic flag
 * and an optional progress callback, whose false return cancels the run, and setJournal receives
 * the event line a run reports. The tests cover a full manual set compared table by table, a copy
 * taken while another thread commits, and cancels at three points. They also cover failures from a
 * missing database or folder, refusal to overwrite an existing file, and an automatic run that
 * prunes its oldest set.
 */
#include "BackupFixture.h"
#include "backup/AutomaticBackup.h"
#include "backup/BackupFiles.h"
#include "backup/BackupPlan.h"
#include "backup/BackupSet.h"
#include "config/TZRConfig.h"
#include "ini/IniFile.h"
#include "log/TZR_Log.h"
#include "util/AppError.h"

#include <QFile>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using tv::backup::BackupSet;
using tv::backup::DatabaseBackup;
using tv::backup::BackupFiles::restore;
using tv::schema::DatabaseKind;
using tv::test::BackupFixture;
using tv::test::execCommitted;
using tv::test::selectValue;

namespace {

// Every file name of the set carries this stamp, formatted as the expected names below show.
const QDateTime kStamp(QDate(2026, 3, 14), QTime(7, 5, 9));
const QStringList kParts = {u"tvk5"_s, u"fotobase"_s, u"bazaplikow"_s};

class DatabaseBackupTest : public BackupFixture
{
};

TEST_F(DatabaseBackupTest, ASetRestoredIntoAFreshFolderHoldsTheSameRowsAndBlobs)
{
    tv::config::TZRConfig config;
    auto logDb = m_databases.open(DatabaseKind::Main);
    tv::db::FbTransaction logTransaction(*logDb);
    tv::db::FbQuery logQuery(*logDb, logTransaction);
    config.MainQuery = &logQuery;
    // The event log writes through a query on its own connection to the main database, so the
    // journal line lands in log1 of a database that is itself being backed up.
    tv::log::TZR_Log log(config);

    DatabaseBackup backup = makeBackup();
    // Event type 4 and the Administrator user are what the log1 check at the end expects.
    backup.setJournal([&](const QString& event) { log.Write(4, u"Administrator"_s, event); });
    QList<DatabaseBackup::Phase> phases;
    const DatabaseBackup::Result result =
        backup.run(m_folder.path(), kStamp, false, [&](const DatabaseBackup::Progress& p) {
            // Records each change of phase once; two phases per database, for three databases,
            // gives six.
            if (phases.isEmpty() || phases.last() != p.phase)
                phases.append(p.phase);
            return true;
        });
    ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();
    // Each database copied, then read back, in turn.
    EXPECT_EQ(phases.size(), 6);

    QStringList expected;
    for (const QString& part : kParts)
        expected.append(u"tervana_2026-03-14_07-05-09_"_s + part + u".fbk"_s);
    expected.append(u"tervana_2026-03-14_07-05-09_sumy.b2"_s);
    expected.sort();
    EXPECT_EQ(folderEntries(), expected) << "nothing but the three backups and their sums stay in the folder";
    // The three .fbk files plus the sums file.
    EXPECT_EQ(result.files.size(), 4);
    const QList<BackupSet> sets = BackupSet::list(m_folder.path());
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.first().stamp, kStamp);
    EXPECT_FALSE(sets.first().automatic);
    EXPECT_TRUE(sets.first().hasAll(kParts));
    // The freshly written set reports no damage.
    EXPECT_EQ(sets.first().damage(), QString());

    int i = 0;
    // databaseDefs is walked in the same order as kParts, so index i pairs each definition with
    // its part's backup file.
    for (const tv::schema::DatabaseDef& def : tv::schema::databaseDefs()) {
        SCOPED_TRACE(def.fileName.toStdString());
        const QString target = m_restored.filePath(def.fileName);
        ASSERT_TRUE(restore(sets.first().files.value(kParts.at(i++)), target,
                            tv::backup::BackupFiles::kLocalUser, {}));
        auto original = m_databases.open(def.kind);
        tv::db::FbConnection copy;
        copy.attach(target, tv::test::InstalledDatabases::user(), {});
        const auto before = everything(*original);
        const auto after = everything(copy);
        ASSERT_EQ(before.size(), after.size());
        for (size_t t = 0; t < before.size(); ++t) {
            EXPECT_EQ(before[t].first, after[t].first);
            // The event log got its line after the copy.
            if (before[t].first != u"LOG1"_s) {
                EXPECT_TRUE(before[t].second == after[t].second) << before[t].first.toStdString();
            }
        }
    }
    auto files = m_databases.open(DatabaseKind::File);
    // The file database's document still has its full size, kDocumentBytes, after being backed up.
    EXPECT_EQ(selectValue(*files, u"select octet_length(px) from pliki"_s).toLongLong(), kDocumentBytes);

    auto main = m_databases.open(DatabaseKind::Main);
    // Exactly one log line exists: the journal event, whose text is the result message.
    const auto logged = tv::test::selectRows(*main, u"select te, usr, ev from log1"_s);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0][0].toInt(), 4);
    EXPECT_EQ(logged[0][1].toString(), u"Administrator"_s);
    EXPECT_EQ(logged[0][2].toString(), result.message);
    EXPECT_TRUE(result.message.startsWith(u"Kopia zapasowa baz danych wykonana i sprawdzona: "_s +
                                          QFileInfo(m_folder.path()).absolutePath()));
}

TEST_F(DatabaseBackupTest, ABackupTakenWhileAnotherConnectionWritesIsConsistent)
{
    // Each of the writer's transactions adds a product with its object and
    // renames product 1 after it; a consistent copy holds whole transactions
    // only: every one committed before it started, none after it ended.
    std::atomic<bool> stop{false};
    std::atomic<int> committed{0};
    QString writerError;
    std::thread writer([&] {
        try {
            auto connection = m_databases.open(DatabaseKind::Main);
            // Product ids start after the fixture's kProducts rows, so every row above kProducts
            // is the writer's.
            for (int id = kProducts + 1; !stop; ++id) {
                tv::db::FbTransaction t(*connection);
                tv::db::FbQuery q(*connection, t);
                t.start();
                q.setSql(u"insert into p_prod (id, nazwa) values (:id, 'nowy')"_s);
                q.param(u"id"_s).setInt(id);
                q.exec();
                q.setSql(u"insert into p_objekt (id, id_p, nazwa) values (:id, :id, 'nowy')"_s);
                q.param(u"id"_s).setInt(id);
                q.exec();
                q.setSql(u"update p_prod set nazwa = :n where id = 1"_s);
                q.param(u"n"_s).setString(u"zmieniony %1"_s.arg(id));
                q.exec();
                t.commit();
                ++committed;
            }
        } catch (const tv::util::AppError& error) {
            writerError = error.message();
        }
    });
    // Waits for at least one commit so the backup starts while the writer is running; before and
    // after bracket the run with the commit counts seen around it.
    while (committed == 0 && writerError.isEmpty())
        std::this_thread::yield();
    const int before = committed;
    // Only the main database is backed up here.
    DatabaseBackup backup({sources().first()}, tv::test::InstalledDatabases::user(),
                          tv::test::InstalledDatabases::password());
    const auto result = backup.run(m_folder.path(), kStamp, false);
    const int after = committed;
    stop = true;
    writer.join();
    ASSERT_EQ(writerError, QString());
    ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();

    const QString target = m_restored.filePath(u"tvk5.fdb"_s);
    ASSERT_TRUE(restore(result.files.first(), target, tv::backup::BackupFiles::kLocalUser, {}));
    tv::db::FbConnection copy;
    copy.attach(target, tv::test::InstalledDatabases::user(), {});
    const int added = selectValue(copy, u"select count(*) from p_prod"_s).toInt() - kProducts;
    // The copied product count must lie between the commits seen before and after the run. Each
    // copied product must have its object, and product 1's name must be the last copied
    // transaction's, or the original name when none was copied.
    EXPECT_GE(added, before);
    EXPECT_LE(added, after);
    EXPECT_EQ(selectValue(copy,
                          u"select count(*) from p_prod p where p.id > :k and not exists "
                          u"(select 1 from p_objekt o where o.id = p.id and o.id_p = p.id)"_s,
                          [](tv::db::FbQuery& q) { q.param(u"k"_s).setInt(kProducts); })
                  .toInt(),
              0);
    EXPECT_EQ(selectValue(copy, u"select count(*) from p_objekt"_s).toInt(), kProducts + added);
    EXPECT_EQ(selectValue(copy, u"select nazwa from p_prod where id = 1"_s).toString(),
              added == 0 ? u"Wyrób żółty nr 1"_s : u"zmieniony %1"_s.arg(kProducts + added));
}

TEST_F(DatabaseBackupTest, ACancelAnywhereLeavesNoFileOfTheSet)
{
    struct Case
    {
        int index;
        DatabaseBackup::Phase phase;
        const char* name;
    };
    // Each case cancels at a given database index and phase, but only once the work folder holds a
    // file, so the cancel lands partway through a file rather than at the phase's start.
    const Case cases[] = {
        {0, DatabaseBackup::Phase::Copy, "copying the main database"},
        {1, DatabaseBackup::Phase::Check, "reading back the photo database, the main one done"},
        {2, DatabaseBackup::Phase::Copy, "copying the large document, two files done"},
    };
    // The run's files appear in this folder while they are written, and the callback uses that to
    // tell a file in progress from the start of a phase.
    const QString work = DatabaseBackup::workFolder(m_folder.path(), kStamp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList journal;
        DatabaseBackup backup = makeBackup();
        backup.setJournal([&](const QString& event) { journal.append(event); });
        bool sawOwnFile = false;
        const auto result =
            backup.run(m_folder.path(), kStamp, false, [&](const DatabaseBackup::Progress& p) {
                // Once the file of this step is being written or read back.
                const bool midway = !QDir(work).entryList(QDir::Files).isEmpty();
                const bool stop = p.index == c.index && p.phase == c.phase && midway;
                sawOwnFile = sawOwnFile || stop;
                return !stop;
            });
        // A cancel gives the Cancelled outcome, leaves the backup folder empty and writes exactly
        // one journal line.
        EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Cancelled);
        EXPECT_TRUE(sawOwnFile) << "the cancel came while a file was being written";
        EXPECT_EQ(folderEntries(), QStringList());
        EXPECT_EQ(journal,
                  QStringList{u"Kopia zapasowa baz danych przerwana; nie zapisano żadnego pliku."_s});
    }
    // The databases still back up afterwards.
    EXPECT_EQ(makeBackup().run(m_folder.path(), kStamp, false).outcome, DatabaseBackup::Outcome::Done);
}

TEST_F(DatabaseBackupTest, AFailureSaysWhyAndLeavesNothing)
{
    struct Case
    {
        QString folder;
        QList<tv::backup::BackupSource> sources;
        QString said;
    };
    QList<tv::backup::BackupSource> missing = sources();
    // The second source points at a database that does not exist, so the main database's copy is
    // already finished when the run fails.
    missing[1].databaseName = m_databases.prefix() + u"brak.fdb"_s;
    const QList<Case> cases = {
        {m_folder.path(), missing, u"brak.fdb"_s},
        {m_folder.path() + u"nie-ma/"_s, sources(), u"Folder kopii zapasowych nie istnieje"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        QStringList journal;
        DatabaseBackup backup(c.sources, tv::test::InstalledDatabases::user(),
                              tv::test::InstalledDatabases::password());
        backup.setJournal([&](const QString& event) { journal.append(event); });
        const auto result = backup.run(c.folder, kStamp, false);
        EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
        // Each failure message starts with the same prefix, names its cause and is the only
        // journal line.
        EXPECT_TRUE(result.message.startsWith(u"Kopia zapasowa baz danych nie powiodła się: "_s));
        EXPECT_TRUE(result.message.contains(c.said)) << result.message.toStdString();
        EXPECT_EQ(journal, QStringList{result.message});
        EXPECT_EQ(folderEntries(), QStringList()) << "the main database's finished file is removed too";
    }
}

TEST_F(DatabaseBackupTest, AnExistingFileIsNeverOverwritten)
{
    // A file already takes the photo database's name for this stamp; the run must fail naming it,
    // keep its content and remove every file it wrote itself.
    const QString taken = m_folder.writeFile(BackupSet::fileName(kStamp, false, u"fotobase"_s), "cudzy");
    const auto result = makeBackup().run(m_folder.path(), kStamp, false);
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
    EXPECT_TRUE(result.message.contains(taken));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("cudzy"));
    EXPECT_EQ(folderEntries(), QStringList{QFileInfo(taken).fileName()});
}

} // namespace

namespace {

TEST_F(DatabaseBackupTest, TheAutomaticBackupKeepsExactlyTheNewestOfItsOwnSets)
{
    tv::test::TempDir settingsDir;
    tv::ini::IniFile station(settingsDir.filePath(u"station.ini"_s));
    tv::backup::BackupSettings settings(station);
    settings.setAutomatic(true);
    settings.setFolder(m_folder.path());
    settings.setKeep(3);
    const QDateTime now(QDate(2026, 6, 10), QTime(6, 55, 1));
    // Three older automatic sets, one for each of the three days before now; with keep at 3,
    // today's run makes four, and the set from three days ago goes.
    for (int day = 1; day <= 3; ++day)
        for (const QString& part : kParts)
            m_folder.writeFile(BackupSet::fileName(now.addDays(-day), true, part), "starsza");
    // A name that starts like an automatic one but is not a set, and a nine-day-old manual file;
    // neither may be pruned.
    const QString foreign = m_folder.writeFile(u"tervana-auto-notatki.txt"_s, "cudzy");
    const QString own = m_folder.writeFile(BackupSet::fileName(now.addDays(-9), false, u"tvk5"_s), "ręczna");

    const tv::backup::AutomaticBackup automatic(settings);
    ASSERT_TRUE(automatic.isDue(now));
    const auto result = makeBackup().run(automatic.folder(), now, true);
    ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();
    // afterBackup prunes after the successful run and returns the removed files: the three files
    // of the set from three days ago.
    const QStringList removed = automatic.afterBackup(result);
    EXPECT_EQ(removed.size(), 3);
    for (const QString& file : removed)
        EXPECT_TRUE(file.contains(now.addDays(-3).toString(u"yyyy-MM-dd"_s))) << file.toStdString();

    QList<QDateTime> kept;
    for (const BackupSet& set : BackupSet::list(m_folder.path()))
        if (set.automatic)
            kept.append(set.stamp);
    // The kept automatic sets, newest first.
    EXPECT_EQ(kept, (QList<QDateTime>{now, now.addDays(-1), now.addDays(-2)}));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo::exists(own));
    // Not due an hour after the run, but due again the next day.
    EXPECT_FALSE(automatic.isDue(now.addSecs(3600)));
    EXPECT_TRUE(automatic.isDue(now.addDays(1)));
}

} // namespace
