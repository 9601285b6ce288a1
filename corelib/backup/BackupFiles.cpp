#include "BackupFiles.h"

#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbService.h"
#include "db/FbTransaction.h"
#include "util/AppError.h"

#include <QCryptographicHash>
#include <QFile>

using namespace Qt::StringLiterals;

namespace tv::backup::BackupFiles {

bool backupTo(const QString& databaseName, const QString& user, const QString& password, QFile& out,
              const GoOn& goOn, QCryptographicHash* hash)
{
    db::FbService service;
    service.attach(db::FbService::managerFor(databaseName), user, password);
    // A stream, not a file on the manager's side, so a server's backup lands
    // in the folder chosen here.
    service.startBackupToStream(db::FbService::pathOnServer(databaseName));
    qint64 written = 0;
    QByteArray chunk;
    for (;;) {
        chunk.clear();
        const bool running = service.poll(chunk);
        if (!chunk.isEmpty()) {
            if (out.write(chunk) != chunk.size())
                throw util::AppError::fileNotWritten(out.fileName(), out.errorString());
            written += chunk.size();
            if (hash)
                hash->addData(chunk);
        }
        if (!running)
            return true;
        if (goOn && !goOn(written))
            return false;
    }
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
