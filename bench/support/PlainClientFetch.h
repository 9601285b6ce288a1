#pragma once

#include <QString>

namespace tv::db {
class FbConnection;
class FbTransaction;
} // namespace tv::db

namespace tv::bench {

// Every row of a statement without parameters through the bare client calls
// (isc_dsql_fetch), texts, numbers and timestamps decoded into memory: the
// floor any layer above the client can reach. Starts and commits the
// transaction; returns the row count. Throws db::FbError.
int plainClientFetch(db::FbConnection& connection, db::FbTransaction& transaction, const QString& sql);

struct PlainRead
{
    int rows = 0;
    qint64 receivedBytes = 0; // values as they arrive: VARCHAR length and bytes, others whole, null flags
    qint64 messageBytes = 0;  // the message buffer's declared size, once per row
};

// The same loop with a choice: at most maxRows rows (-1: all), and with
// decode off every row is only received into the message buffer.
PlainRead plainClientRead(db::FbConnection& connection, db::FbTransaction& transaction, const QString& sql,
                          int maxRows, bool decode);

} // namespace tv::bench
