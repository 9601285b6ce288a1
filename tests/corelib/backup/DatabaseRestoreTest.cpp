/*
 * Tests DatabaseRestore against a backup set that SetUp makes from the installed databases just
 * before each test. SetUp runs a backup at a fixed stamp into the fixture folder and keeps the
 * listed set. Each test builds its restore through makeRestore, which counts detach requests and
 * collects journal lines in fixture fields. The success test checks that every database is back to
 * its backed-up contents and that each replaced file is kept as *.before-restore. The failure and
 * cancel tests compare file hashes and the folder listing from before and after the run to show
 * that nothing changed.
 */
#include "backup/DatabaseRestore.h"

#include "BackupFixture.h"
#include "backup/BackupFiles.h"
#include "backup/BackupSet.h"

#include <QCryptographicHash>
#include <QFile>

using namespace Qt::StringLiterals;
using tv::backup::BackupSet;
using tv::backup::DatabaseBackup;
using tv::backup::DatabaseRestore;
using tv::schema::DatabaseKind;
using tv::test::execCommitted;
using tv::test::selectValue;

namespace {

class DatabaseRestoreTest : public tv::test::BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        // An ASSERT inside BackupFixture::SetUp only leaves that function, so the skip or fatal
        // failure has to be checked here before a backup runs over a fixture that was never
        // prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The journal and failure messages in the tests echo this stamp back, formatted as
        // day.month.year and hours:minutes:seconds.
        const auto result =
            makeBackup().run(m_folder.path(), QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)), false);
        ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();
        // first() needs at least one set in the folder; the backup just made into the fresh folder
        // provides it.
        m_set = BackupSet::list(m_folder.path()).first();
    }

    DatabaseRestore makeRestore()
    {
        // Each backup source becomes a restore target with the same title, database name and part,
        // so the restore covers exactly the databases the backup wrote.
        QList<tv::backup::RestoreTarget> targets;
        for (const tv::backup::BackupSource& source : sources())
            targets.append({source.title, source.databaseName, source.part});
        DatabaseRestore restore(targets, tv::test::InstalledDatabases::user());
        // The count of detach requests lets tests tell whether the program's connections were
        // dropped: 1 after a successful restore, 0 when the run is refused or cancelled.
        restore.setDetach([this] { ++m_detached; });
        restore.setJournal([this](const QString& event) { m_journal.append(event); });
        return restore;
    }

    // The installation's files as bytes: what "untouched" means.
    QList<QByteArray> fingerprints() const
    {
        QList<QByteArray> sums;
        // One SHA-256 per database, in databaseDefs order, so two lists are equal only when every
        // file holds the same bytes; a file that fails to open records a test failure.
        for (const tv::schema::DatabaseDef& def : tv::schema::databaseDefs()) {
            QFile file(m_databases.path(def.kind));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            sums.append(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        return sums;
    }

    QStringList besideTheDatabases() const
    {
        // The restore's own work folder included, which must be gone too.
        QStringList names =
            QDir(m_databases.prefix())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        // Only names containing the database suffix or the other matched fragment are kept, so
        // unrelated files in the prefix folder do not change the comparison; for example
        // "tvk5.fdb.before-restore" stays because it contains ".fdb".
        names.removeIf(
            [](const QString& name) { return !name.contains(u".fdb"_s) && !name.contains(u"tervana"_s); });
        return names;
    }

    BackupSet m_set;
    int m_detached = 0;
    QStringList m_journal;
};

// The sorted listing expected when a run leaves nothing behind: only the three database files.
const QStringList kInstallation = {u"bazaplikow.fdb"_s, u"fotobase.fdb"_s, u"tvk5.fdb"_s};

TEST_F(DatabaseRestoreTest, TheSetReplacesTheDatabasesAndTheOldOnesAreKept)
{
    // Holds, per database in databaseDefs order, the name-and-rows pairs returned by everything,
    // captured before any change.
    std::vector<std::vector<std::pair<QString, std::vector<std::vector<QVariant>>>>> backedUp;
    for (const tv::schema::DatabaseDef& def : tv::schema::databaseDefs())
        backedUp.push_back(everything(*m_databases.open(def.kind)));
    {
        auto main = m_databases.open(DatabaseKind::Main);
        execCommitted(*main, u"insert into p_prod (id, nazwa) values (9001, 'po kopii')"_s);
        execCommitted(*m_databases.open(DatabaseKind::Photo), u"delete from fotografie where id = 2"_s);
    }

    const auto result = makeRestore().run(m_set);
    ASSERT_EQ(result.outcome, DatabaseBackup::Outcome::Done) << result.message.toStdString();
    EXPECT_EQ(m_detached, 1);
    EXPECT_EQ(m_journal,
              QStringList{u"Bazy danych przywrócone z kopii z dnia 03.02.2026 04:05:06; poprzednie "
                          u"pliki zachowano jako *.before-restore."_s});
    // Each original file now sits next to its .before-restore copy, and the restore's work folder
    // is gone.
    EXPECT_EQ(besideTheDatabases(),
              (QStringList{u"bazaplikow.fdb"_s, u"bazaplikow.fdb.before-restore"_s, u"fotobase.fdb"_s,
                           u"fotobase.fdb.before-restore"_s, u"tvk5.fdb"_s, u"tvk5.fdb.before-restore"_s}));
    // i walks backedUp in the same databaseDefs order used to fill it, so equality shows the
    // inserted row and the deleted photo row were both undone.
    int i = 0;
    for (const tv::schema::DatabaseDef& def : tv::schema::databaseDefs()) {
        SCOPED_TRACE(def.fileName.toStdString());
        const auto now = everything(*m_databases.open(def.kind));
        EXPECT_TRUE(now == backedUp.at(size_t(i++)));
    }
    // The kept main file must still hold the state from just before the restore: row 9001 was
    // inserted after the backup, so it exists only there.
    tv::db::FbConnection kept;
    kept.attach(DatabaseRestore::keptName(m_databases.path(DatabaseKind::Main)),
                tv::test::InstalledDatabases::user(), {});
    EXPECT_EQ(selectValue(kept, u"select nazwa from p_prod where id = 9001"_s).toString(), u"po kopii"_s);
}

TEST_F(DatabaseRestoreTest, ACorruptOrIncompleteSetIsRefusedBeforeAnythingIsTouched)
{
    // spoil damages the set in one way, and said is a fragment the failure message must contain.
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
        QString said;
    };
    const QString photo = m_set.files.value(u"fotobase"_s);
    // A good copy of the photo backup file is stored beside it so restorePhoto can put it back
    // before each case, which keeps the cases independent.
    QFile::copy(photo, photo + u".dobra"_s);
    const auto restorePhoto = [&] {
        QFile::remove(photo);
        QFile::copy(photo + u".dobra"_s, photo);
    };
    const Case cases[] = {
        {"cut in half",
         [&] {
             QFile file(photo);
             // Halving the length leaves a shorter file, which the restore must report as damaged
             // by the checksum.
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         u"plik tervana_2026-02-03_04-05-06_fotobase.fbk jest uszkodzony (suma kontrolna się nie zgadza)"_s},
        {"its beginning overwritten",
         [&] {
             QFile file(photo);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Overwrites the first 64 bytes while keeping the file length unchanged.
             file.write(QByteArray(64, '\x5a'));
         },
         u"jest uszkodzony"_s},
        {"a file missing", [&] { QFile::remove(photo); },
         u"brakuje pliku tervana_2026-02-03_04-05-06_fotobase.fbk"_s},
        {"the checksums missing", [&] { QFile::remove(m_set.sums); }, u"brak pliku sum kontrolnych kopii"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restorePhoto();
        c.spoil();
        // The recorders are reset so that each case checks only its own run.
        m_detached = 0;
        m_journal.clear();
        const QList<QByteArray> before = fingerprints();
        const auto result = makeRestore().run(m_set);
        EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Failed);
        EXPECT_TRUE(
            result.message.startsWith(u"Przywracanie z kopii z dnia 03.02.2026 04:05:06 nie powiodło się; "
                                      u"bazy danych pozostały bez zmian: "_s));
        EXPECT_TRUE(result.message.contains(c.said)) << result.message.toStdString();
        // The journal must hold the failure message exactly once and nothing else.
        EXPECT_EQ(m_journal, QStringList{result.message});
        EXPECT_EQ(m_detached, 0) << "the program's connections stay as they are";
        EXPECT_EQ(fingerprints(), before);
        // A refused run leaves no .before-restore copies and no work folder.
        EXPECT_EQ(besideTheDatabases(), kInstallation);
    }
}

TEST_F(DatabaseRestoreTest, ACancelLeavesTheDatabasesAsTheyWere)
{
    const QList<QByteArray> before = fingerprints();
    // The callback returns false only at the Check phase reported for index 1, which cancels
    // there; every other report returns true and lets the run go on.
    const auto result = makeRestore().run(m_set, [](const DatabaseBackup::Progress& p) {
        return !(p.index == 1 && p.phase == DatabaseBackup::Phase::Check);
    });
    EXPECT_EQ(result.outcome, DatabaseBackup::Outcome::Cancelled);
    EXPECT_EQ(result.message, u"Przywracanie przerwane; bazy danych pozostały bez zmian."_s);
    EXPECT_EQ(m_detached, 0);
    EXPECT_EQ(fingerprints(), before);
    EXPECT_EQ(besideTheDatabases(), kInstallation);
}

} // namespace
