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

} // namespace tv::bench
