/*
 * Runs one statement without parameters straight through the Firebird client calls, fetching each
 * row into per-column buffers that the XSQLDA points at, and counts the rows and bytes as it goes.
 * plainClientRead starts the transaction, prepares and describes the statement, binds the buffers,
 * executes and fetches up to maxRows rows, then drops the statement and commits. Any client error
 * becomes a thrown FbError that names the failing step.
 */
#include "PlainClientFetch.h"

#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbTransaction.h"
#include "text/Win1250.h"

#include <QDateTime>
#include <QVariant>
#include <ibase.h>
#include <vector>

namespace tv::bench {

namespace {

void check(const ISC_STATUS* status, const char* step)
{
    // The status vector reports an error when its first cell is 1 and the second holds a nonzero
    // error code.
    if (status[0] == 1 && status[1] != 0)
        throw db::FbError::fromStatus(status, QString::fromLatin1(step));
}

std::vector<char> sqldaFor(int columns)
{
    // XSQLDA_LENGTH covers the header plus one XSQLVAR per column, and the zero fill leaves every
    // data and indicator pointer empty until it is bound.
    std::vector<char> bytes(XSQLDA_LENGTH(columns), 0);
    auto* sqlda = reinterpret_cast<XSQLDA*>(bytes.data());
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = short(columns);
    return bytes;
}

} // namespace

int plainClientFetch(db::FbConnection& connection, db::FbTransaction& transaction, const QString& sql)
{
    return plainClientRead(connection, transaction, sql, -1, true).rows;
}

PlainRead plainClientRead(db::FbConnection& connection, db::FbTransaction& transaction, const QString& sql,
                          int maxRows, bool decode)
{
    const QByteArray statement = sql.toLatin1();
    transaction.start();
    ISC_STATUS_ARRAY status{};
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, connection.handlePtr(), &stmt);
    check(status, "allocate");
    // A one-column descriptor is enough for prepare (dialect 3), which still reports the
    // statement's real column count in sqld.
    std::vector<char> sqldaBytes = sqldaFor(1);
    isc_dsql_prepare(status, transaction.handlePtr(), &stmt, 0, statement.constData(), 3,
                     reinterpret_cast<XSQLDA*>(sqldaBytes.data()));
    check(status, "prepare");
    const int columns = reinterpret_cast<XSQLDA*>(sqldaBytes.data())->sqld;
    // The vector is replaced by one that fits every column, so the descriptor pointer has to be
    // taken again before describe fills it.
    sqldaBytes = sqldaFor(columns);
    auto* sqlda = reinterpret_cast<XSQLDA*>(sqldaBytes.data());
    isc_dsql_describe(status, &stmt, SQLDA_VERSION1, sqlda);
    check(status, "describe");
    std::vector<std::vector<char>> buffers(static_cast<size_t>(columns));
    std::vector<short> nulls(static_cast<size_t>(columns));
    PlainRead read;
    qint64 messageRow = 0;
    for (int i = 0; i < columns; ++i) {
        XSQLVAR& v = sqlda->sqlvar[i];
        // Each row counts its declared length, two more bytes for a VARCHAR's length prefix, and a
        // null flag; for example, a VARCHAR(40) gives 40 + 2 + 2 = 44.
        messageRow += v.sqllen + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0) + qint64(sizeof(short));
        // Two spare bytes let a VARCHAR's length prefix and its sqllen bytes of text fit together.
        buffers[size_t(i)].resize(size_t(v.sqllen) + 2);
        v.sqldata = buffers[size_t(i)].data();
        v.sqlind = &nulls[size_t(i)];
    }
    isc_dsql_execute(status, transaction.handlePtr(), &stmt, SQLDA_VERSION1, nullptr);
    check(status, "execute");
    std::vector<std::vector<QVariant>> rows;
    ISC_STATUS fetched = 0;
    // The row limit is checked before fetching, so no extra row is pulled once maxRows is reached;
    // a fetch result of 0 means a row arrived.
    while ((maxRows < 0 || read.rows < maxRows) &&
           (fetched = isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, sqlda)) == 0) {
        ++read.rows;
        read.messageBytes += messageRow;
        for (int i = 0; i < columns; ++i) {
            const XSQLVAR& v = sqlda->sqlvar[i];
            read.receivedBytes += qint64(sizeof(short));
            // Bit 0 of sqltype marks a nullable column, and a negative indicator means the value
            // is null, so only its flag is counted.
            if ((v.sqltype & 1) && *v.sqlind < 0)
                continue;
            read.receivedBytes += (v.sqltype & ~1) == SQL_VARYING
                                      ? 2 + *reinterpret_cast<unsigned short*>(v.sqldata)
                                      : v.sqllen;
        }
        if (!decode)
            continue;
        std::vector<QVariant> row(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            const XSQLVAR& v = sqlda->sqlvar[i];
            if ((v.sqltype & 1) && *v.sqlind < 0)
                continue;
            switch (v.sqltype & ~1) {
            case SQL_LONG:
                row[size_t(i)] = *reinterpret_cast<ISC_LONG*>(v.sqldata);
                break;
            case SQL_DOUBLE:
                row[size_t(i)] = *reinterpret_cast<double*>(v.sqldata);
                break;
            case SQL_VARYING:
                row[size_t(i)] = text::fromWin1250(
                    QByteArray(v.sqldata + 2, *reinterpret_cast<unsigned short*>(v.sqldata)));
                break;
            case SQL_TIMESTAMP: {
                const auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(v.sqldata);
                // Firebird dates count days from 17 November 1858, which is Julian day 2400001,
                // and its times count tenths of a millisecond, so dividing by 10 gives
                // milliseconds.
                row[size_t(i)] = QDateTime(QDate::fromJulianDay(ts->timestamp_date + 2400001),
                                           QTime::fromMSecsSinceStartOfDay(int(ts->timestamp_time / 10)));
                break;
            }
            default:
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    // 100 is the end of the rows; anything else is an error.
    if (fetched != 100 && fetched != 0)
        check(status, "fetch");
    // DSQL_drop releases the statement handle before the commit ends the transaction.
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    transaction.commit();
    if (decode)
        read.rows = int(rows.size()); // the decoded rows are used, so they are made
    return read;
}

} // namespace tv::bench
