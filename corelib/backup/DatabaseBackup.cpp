/*
 * Backs up each configured database with the service's backup, restores every backup file into a
 * throwaway database that is read through and deleted, and only then renames the backup to its
 * final name. run drives these steps source by source and reports each phase to the progress
 * callback, whose false answer cancels; the checksum file is written last. Every return from run
 * goes through finish, which deletes the files listed in made and the work folder, words the
 * user's message for the outcome and hands it to the journal.
 */
#include "DatabaseBackup.h"

#include "BackupFiles.h"
#include "BackupSet.h"
#include "config/AppFolders.h"
#include "util/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::backup {

namespace {

// Pushes Qt's buffer to the descriptor, then fsync asks the kernel to commit it to storage; false
// when either fails, so the checksum file is renamed into place only after its bytes are written
// out.
bool flushToDisk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

DatabaseBackup::DatabaseBackup(QList<BackupSource> sources, QString user, QString password)
    : m_sources(std::move(sources)), m_user(std::move(user)), m_password(std::move(password))
{
}

QStringList DatabaseBackup::parts() const
{
    QStringList parts;
    for (const BackupSource& source : m_sources)
        parts.append(source.part);
    return parts;
}

// Built from the stamp to the second: folder plus ".tervana-kopia-" plus yyyy-MM-dd_HH-mm-ss and a
// slash; the leading dot hides it on Linux, and two runs in the same second get the same name.
QString DatabaseBackup::workFolder(const QString& folder, const QDateTime& stamp)
{
    return config::AppFolders::withSlash(folder) + u".tervana-kopia-"_s +
           stamp.toString(u"yyyy-MM-dd_HH-mm-ss"_s) + u'/';
}

DatabaseBackup::Result DatabaseBackup::run(const QString& folderIn, const QDateTime& stamp, bool automatic,
                                           const ProgressFn& progress)
{
    const QString folder = config::AppFolders::withSlash(folderIn);
    Result result;
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        result.message = u"Folder kopii zapasowych nie istnieje lub nie można w nim zapisywać: "_s + folder;
        return finish(result, {}, {});
    }
    // Files are written and read back in a folder of their own; a cancel
    // removes it, and an engine still at work then finds nowhere to write.
    const QString work = workFolder(folder, stamp);
    // mkdir, not mkpath: the parent must exist, and a folder of the same name already there fails
    // the run instead of being reused.
    if (!QDir().mkdir(work)) {
        result.message = u"Nie można utworzyć folderu roboczego "_s + work;
        return finish(result, {}, {});
    }
    QStringList made; // final files of this set, removed unless all succeed
    const int count = int(m_sources.size());
    QList<std::pair<QString, QByteArray>> hashes;
    // Shared exit for a false progress answer or a stopped engine step; finish deletes this run's
    // final files and the work folder.
    const auto cancelled = [&] {
        result.outcome = Outcome::Cancelled;
        return finish(result, made, work);
    };
    try {
        for (int i = 0; i < count; ++i) {
            const BackupSource& source = m_sources.at(i);
            const QString name = BackupSet::fileName(stamp, automatic, source.part);
            const QString finalName = folder + name;
            // A name already taken fails the set; files this run has already renamed into place
            // are deleted by finish.
            if (QFileInfo::exists(finalName)) {
                result.message = u"Plik kopii już istnieje: "_s + finalName;
                return finish(result, made, work);
            }
            Progress step{i, count, source.title, Phase::Copy, 0, 0};
            step.expected = BackupFiles::allocatedSize(source.databaseName, m_user, m_password);
            if (progress && !progress(step))
                return cancelled();
            const auto goOn = [&](qint64 done) {
                step.done = done;
                return !progress || progress(step);
            };
            QByteArray checksum;
            // Any false return from the backup is treated as a cancel, not a failure.
            if (!BackupFiles::backupTo(source.databaseName, m_user, m_password, work + name, goOn, &checksum))
                return cancelled();

            step.phase = Phase::Check;
            step.done = 0;
            step.expected = 0;
            if (progress && !progress(step))
                return cancelled();
            const QString check = work + u"sprawdzenie-"_s + source.part + u".fdb"_s;
            if (!BackupFiles::restore(work + name, check, BackupFiles::kLocalUser, goOn))
                return cancelled();
            // Nothing it returns is checked: only a thrown util::AppError, caught below, fails the
            // set at this step.
            BackupFiles::readEverything(check, BackupFiles::kLocalUser);
            QFile::remove(check);

            // The work folder lies inside folder, so the backup moves from its work name to its
            // final name by a rename within the same parent folder.
            if (!QFile::rename(work + name, finalName)) {
                result.message = u"Nie można nadać kopii nazwy "_s + finalName;
                return finish(result, made, work);
            }
            // Recorded only after the rename, so finish deletes just the files this run made.
            made.append(finalName);
            hashes.append({finalName, checksum});
        }
        // Last, so that a set with its checksum file is a whole one.
        const QString sums = folder + BackupSet::sumsName(stamp, automatic);
        QFile sumsFile(work + QFileInfo(sums).fileName());
        // NewOnly makes the open fail if a file of that name is already in the work folder.
        if (!sumsFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            sumsFile.write(BackupSet::sumsText(hashes)) < 0 || !flushToDisk(sumsFile)) {
            result.message = u"Nie można zapisać pliku "_s + sums + u": "_s + sumsFile.errorString();
            return finish(result, made, work);
        }
        sumsFile.close();
        if (!QFile::rename(sumsFile.fileName(), sums)) {
            result.message = u"Nie można nadać kopii nazwy "_s + sums;
            return finish(result, made, work);
        }
        made.append(sums);
    } catch (const util::AppError& error) {
        result.message = error.message();
        return finish(result, made, work);
    }
    // On success made is passed empty, so finish keeps the files and deletes only the work folder.
    result.outcome = Outcome::Done;
    result.files = made;
    return finish(result, {}, work);
}

DatabaseBackup::Result DatabaseBackup::finish(Result result, const QStringList& made, const QString& work)
{
    for (const QString& file : made)
        QFile::remove(file);
    if (!work.isEmpty())
        QDir(work).removeRecursively();
    switch (result.outcome) {
    case Outcome::Done: {
        qint64 bytes = 0;
        for (const QString& file : result.files)
            bytes += QFileInfo(file).size();
        const QString folder = result.files.isEmpty() ? QString() : QFileInfo(result.files.first()).path();
        result.message = u"Kopia zapasowa baz danych wykonana i sprawdzona: "_s + folder + u" ("_s +
                         QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat) + u')';
        break;
    }
    case Outcome::Cancelled:
        result.message = u"Kopia zapasowa baz danych przerwana; nie zapisano żadnego pliku."_s;
        break;
    case Outcome::Failed:
        result.message = u"Kopia zapasowa baz danych nie powiodła się: "_s + result.message;
        break;
    }
    if (m_journal)
        m_journal(result.message);
    return result;
}

} // namespace tv::backup
