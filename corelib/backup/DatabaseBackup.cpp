#include "DatabaseBackup.h"

#include "BackupFiles.h"
#include "BackupSet.h"
#include "util/AppError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::backup {

namespace {

// Beside the final name while it is written and read back.
QString partName(const QString& finalName)
{
    return finalName + u".czesc"_s;
}

QString checkName(const QString& folder, const QString& part)
{
    return folder + u".tervana-sprawdzenie-"_s + part + u".fdb"_s;
}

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

DatabaseBackup::Result DatabaseBackup::run(const QString& folderIn, const QDateTime& stamp, bool automatic,
                                           const ProgressFn& progress)
{
    const QString folder = folderIn.endsWith(u'/') ? folderIn : folderIn + u'/';
    QStringList made; // final or partial files of this set, removed unless all succeed
    Result result;
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        result.message = u"Folder kopii zapasowych nie istnieje lub nie można w nim zapisywać: "_s + folder;
        return finish(result, made);
    }
    const int count = int(m_sources.size());
    QList<std::pair<QString, QByteArray>> hashes;
    try {
        for (int i = 0; i < count; ++i) {
            const BackupSource& source = m_sources.at(i);
            const QString finalName = folder + BackupSet::fileName(stamp, automatic, source.part);
            if (QFileInfo::exists(finalName)) {
                result.message = u"Plik kopii już istnieje: "_s + finalName;
                return finish(result, made);
            }
            Progress step{i, count, source.title, Phase::Copy, 0, 0};
            step.expected = BackupFiles::allocatedSize(source.databaseName, m_user, m_password);
            if (progress && !progress(step)) {
                result.outcome = Outcome::Cancelled;
                return finish(result, made);
            }

            const QString part = partName(finalName);
            QFile out(part);
            if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                result.message = u"Nie można utworzyć pliku "_s + part + u": "_s + out.errorString();
                return finish(result, made);
            }
            made.append(part);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            const bool copied = BackupFiles::backupTo(
                source.databaseName, m_user, m_password, out,
                [&](qint64 done) {
                    step.done = done;
                    return !progress || progress(step);
                },
                &hash);
            if (!copied) {
                result.outcome = Outcome::Cancelled;
                return finish(result, made);
            }
            if (!flushToDisk(out)) {
                result.message = u"Nie można zapisać pliku "_s + part + u": "_s + out.errorString();
                return finish(result, made);
            }
            out.close();

            step.phase = Phase::Check;
            step.done = 0;
            step.expected = 0;
            if (progress && !progress(step)) {
                result.outcome = Outcome::Cancelled;
                return finish(result, made);
            }
            const QString check = checkName(folder, source.part);
            QFile::remove(check);
            made.append(check);
            const bool restored =
                BackupFiles::restore(part, check, BackupFiles::kLocalUser, [&](qint64 done) {
                    step.done = done;
                    return !progress || progress(step);
                });
            if (!restored) {
                result.outcome = Outcome::Cancelled;
                return finish(result, made);
            }
            BackupFiles::readEverything(check, BackupFiles::kLocalUser);
            QFile::remove(check);
            made.removeAll(check);

            if (!QFile::rename(part, finalName)) {
                result.message = u"Nie można nadać kopii nazwy "_s + finalName;
                return finish(result, made);
            }
            made.replace(made.indexOf(part), finalName);
            hashes.append({finalName, hash.result()});
        }
        // Last, so that a set with its checksum file is a whole one.
        const QString sums = folder + BackupSet::sumsName(stamp, automatic);
        QFile sumsFile(partName(sums));
        made.append(sumsFile.fileName());
        if (!sumsFile.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            sumsFile.write(BackupSet::sumsText(hashes)) < 0 || !flushToDisk(sumsFile)) {
            result.message = u"Nie można zapisać pliku "_s + sums + u": "_s + sumsFile.errorString();
            return finish(result, made);
        }
        sumsFile.close();
        if (!QFile::rename(sumsFile.fileName(), sums)) {
            result.message = u"Nie można nadać kopii nazwy "_s + sums;
            return finish(result, made);
        }
        made.replace(made.indexOf(sumsFile.fileName()), sums);
    } catch (const util::AppError& error) {
        result.message = error.message();
        return finish(result, made);
    }
    result.outcome = Outcome::Done;
    result.files = made;
    return finish(result, {});
}

DatabaseBackup::Result DatabaseBackup::finish(Result result, const QStringList& made)
{
    for (const QString& file : made)
        QFile::remove(file);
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
