#pragma once

#include "FbField.h"
#include "FbParam.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace tv::db {

class FbConnection;
class FbTransaction;
class RowCache;
struct FbBlobId;

// One statement on a connection inside a transaction. The statement may use
// ":name" parameters (outside string literals, quoted names and comments);
// they become "?" markers, and a name used twice is bound once.
// exec() of a select opens the cursor and stands on the first row: read
// while !eof(), then next().
class FbQuery final
{
    Q_DISABLE_COPY_MOVE(FbQuery)

public:
    FbQuery(FbConnection& connection, FbTransaction& transaction);
    ~FbQuery();

    FbConnection& connection() const;
    FbTransaction& transaction() const;

    // Replaces the statement; closes the cursor and drops parameter values.
    void setSql(const QString& sql);
    const QString& sql() const;
    // The statement as sent to the server (":name" replaced by "?").
    const QString& serverSql() const;
    // Off: ":name" is left to the server (procedure language). Statements
    // starting with CREATE, ALTER, RECREATE or EXECUTE BLOCK are never parsed.
    void setParamCheck(bool on);
    // Off: blob fields are not read but hand out their FbBlobId (QVariant),
    // for streaming large blobs with FbBlob. On by default.
    void setFetchBlobs(bool on);
    // Off: rows are not turned into values; the current row is only kept by
    // storeRow(). On by default.
    void setDecodeRows(bool on);

    // Parameters by name (case-insensitive) or by 0-based position of the
    // distinct names; an unknown name or position throws FbError.
    FbParam param(const QString& name);
    FbParam paramByIndex(int index);
    int paramCount() const;
    QStringList paramNames() const;
    bool hasParam(const QString& name) const;

    // Prepares when needed, binds, executes; a select stands on its first row.
    // Any failure throws FbError; a lost connection is marked on the connection.
    void exec();
    void prepare();
    bool isOpen() const; // a cursor is open
    bool isSelect() const;
    bool eof() const;
    bool next(); // false at the end
    void close();
    int rowsAffected() const; // of the last insert/update/delete
    QString plan();

    // Fields of the current row, by name (case-insensitive) or index.
    int fieldCount() const;
    const FbField& fieldInfo(int index) const;
    const std::vector<FbField>& fields() const;
    int fieldIndex(const QString& name) const; // -1 when absent
    QVariant field(int index) const;
    QVariant field(const QString& name) const; // throws FbError on an unknown name
    bool isNull(const QString& name) const;
    int asInt(const QString& name) const; // NULL reads as 0
    qint64 asInt64(const QString& name) const;
    double asDouble(const QString& name) const;
    QString asString(const QString& name) const; // NULL reads as empty
    QDate asDate(const QString& name) const;
    QDateTime asDateTime(const QString& name) const;
    QByteArray asBytes(const QString& name) const;
    // The whole current row, in field order.
    const std::vector<QVariant>& row() const;
    // Takes the current row out of the query (the next next() refills it).
    std::vector<QVariant> takeRow();
    // Appends the current row to cache as it came from the server (blobs are
    // read whole). Throws FbError.
    void storeRow(RowCache& cache);

    // The fresh start: roll back the transaction when active, start it,
    // close the query and set the new statement.
    void beginFresh(const QString& sql);
    // The whole pattern: fresh start, bind, execute, commit; on any error
    // roll back and rethrow.
    void runFresh(const QString& sql, const std::function<void(FbQuery&)>& bind = {});

    // Used by FbParam.
    void setParamValue(const QList<int>& positions, const QVariant& value);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tv::db
