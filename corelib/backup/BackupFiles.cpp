#include "BackupFiles.h"

#include "Checksum.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbService.h"
#include "db/FbTransaction.h"
#include "schema/DatabasePaths.h"
#include "util/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::backup::BackupFiles {

namespace {

bool flushToDisk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

// The service hands the backup over as a stream, written here: a server's
// backup lands in the folder chosen on this machine.
bool streamTo(db::FbService& service, QFile& out, const GoOn& goOn, Checksum& hash)
{
    qint64 written = 0;
    QByteArray chunk;
    for (;;) {
        chunk.clear();
        const bool running = service.poll(chunk);
        if (!chunk.isEmpty()) {
            if (out.write(chunk) != chunk.size())
                throw util::AppError::fileNotWritten(out.fileName(), out.errorString());
            written += chunk.size();
            hash.add(chunk);
        }
        if (!running)
            return true;
        if (goOn && !goOn(written))
            return false;
    }
}

// Sums a file while the engine writes it (it only ever appends), so that the
// sum is ready about when the file is: reading it afterwards took as long
// again as the backup of a large database.
class GrowingFileSum final
{
public:
    explicit GrowingFileSum(const QString& file) : m_file(file)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~GrowingFileSum() { stop(true); }

    // After the engine is done with the file: the rest is read and summed.
    std::optional<QByteArray> finish()
    {
        stop(false);
        if (m_failed)
            return std::nullopt;
        return m_sum.result();
    }

private:
    void stop(bool abandon)
    {
        if (!m_thread.joinable())
            return;
        m_abandon = abandon;
        m_writerDone = true;
        m_thread.join();
    }

    void run()
    {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly)) {
            m_failed = true;
            return;
        }
        QByteArray buffer(qsizetype(4) * 1024 * 1024, Qt::Uninitialized);
        for (;;) {
            if (m_abandon)
                return;
            // Read after the flag: once the writer is done, reaching the end is the end.
            const bool last = m_writerDone;
            const qint64 read = file.read(buffer.data(), buffer.size());
            if (read < 0) {
                m_failed = true;
                return;
            }
            if (read > 0) {
                m_sum.add(buffer.constData(), read);
                continue;
            }
            if (last)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QString m_file;
    Checksum m_sum;
    std::atomic<bool> m_writerDone{false};
    std::atomic<bool> m_abandon{false};
    bool m_failed = false;
    std::thread m_thread;
};

// The embedded engine writes the file itself, as gbak does: its stream comes
// in kilobyte pieces, which made a large database take several times longer.
bool waitForFile(db::FbService& service, const QString& file, const GoOn& goOn)
{
    QByteArray lines;
    for (;;) {
        lines.clear();
        if (!service.poll(lines))
            return true;
        if (goOn && !goOn(QFileInfo(file).size()))
            return false;
    }
}

} // namespace

bool backupTo(const QString& databaseName, const QString& user, const QString& password, const QString& file,
              const GoOn& goOn, QByteArray* checksum)
{
    db::FbService service;
    service.attach(db::FbService::managerFor(databaseName), user, password);
    const bool server = schema::isServerPath(databaseName);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw util::AppError::fileNotWritten(file, out.errorString());
    Checksum hash;
    std::optional<GrowingFileSum> growing;
    if (server) {
        service.startBackupToStream(db::FbService::pathOnServer(databaseName));
    } else {
        growing.emplace(file);
        service.startBackupToFile(databaseName, file);
    }
    // A first chance to stop, the service at work.
    if (goOn && !goOn(0))
        return false;
    const bool done = server ? streamTo(service, out, goOn, hash) : waitForFile(service, file, goOn);
    if (!done)
        return false;
    QByteArray sum;
    if (server) {
        sum = hash.result();
    } else {
        const std::optional<QByteArray> read = growing->finish();
        if (!read)
            throw util::AppError::fileNotRead(file, {});
        sum = *read;
    }
    if (!flushToDisk(out))
        throw util::AppError::fileNotWritten(file, out.errorString());
    if (checksum)
        *checksum = sum;
    return true;
}

bool restore(const QString& backupFile, const QString& databaseFile, const QString& user, const GoOn& goOn)
{
    db::FbService service;
    service.attach(u"service_mgr"_s, user, {});
    service.startRestore(backupFile, databaseFile);
    QByteArray lines;
    for (;;) {
        lines.clear();
        if (!service.poll(lines))
            return true;
        if (goOn && !goOn(QFile(databaseFile).size()))
            break;
    }
    service.detach();
    QFile::remove(databaseFile);
    return false;
}

qint64 readEverything(const QString& databaseFile, const QString& user)
{
    db::FbConnection connection;
    connection.attach(databaseFile, user, {});
    db::FbTransaction transaction(connection);
    db::FbQuery query(connection, transaction);
    transaction.start();
    // Each table with its blob columns, then one statement per table that
    // walks every record and every blob.
    query.setSql(u"select trim(r.rdb$relation_name), trim(f.rdb$field_name), fd.rdb$field_type "
                 u"from rdb$relations r "
                 u"join rdb$relation_fields f on f.rdb$relation_name = r.rdb$relation_name "
                 u"join rdb$fields fd on fd.rdb$field_name = f.rdb$field_source "
                 u"where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null "
                 u"order by 1, f.rdb$field_position"_s);
    query.exec();
    QList<std::pair<QString, QStringList>> tables;
    while (!query.eof()) {
        const QString table = query.field(0).toString();
        if (tables.isEmpty() || tables.last().first != table)
            tables.append({table, {}});
        if (query.field(2).toInt() == 261)
            tables.last().second.append(query.field(1).toString());
        query.next();
    }
    query.close();
    qint64 rows = 0;
    for (const auto& [table, blobs] : tables) {
        QString sql = u"select count(*)"_s;
        for (const QString& blob : blobs)
            sql += u", sum(octet_length("_s + blob + u"))"_s;
        // Plain names: two of the databases are of dialect 1, without quoted identifiers.
        query.setSql(sql + u" from "_s + table);
        query.exec();
        rows += query.field(0).toLongLong();
        query.close();
    }
    transaction.commit();
    connection.detach();
    return rows;
}

qint64 allocatedSize(const QString& databaseName, const QString& user, const QString& password)
{
    db::FbConnection connection;
    connection.attach(databaseName, user, password);
    return connection.info().sizeInBytes();
}

} // namespace tv::backup::BackupFiles
