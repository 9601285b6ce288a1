#pragma once

#include "DatabaseDef.h"

#include <QString>

namespace tv::db {
class FbConnection;
class FbTransaction;
} // namespace tv::db

namespace tv::schema {

// Builds the structure of one database from its creation script, statement
// by statement. Procedure and trigger bodies run as they stand: their
// ":name" references are PSQL, not parameters.
class SchemaInstaller final
{
public:
    explicit SchemaInstaller(db::FbConnection& connection);

    // Runs the script of kind on the attached, still empty database; on the
    // main database also stores a fresh password-hash salt. Throws
    // db::FbError naming the statement that failed, util::AppError when the
    // script or libsodium is missing.
    void install(DatabaseKind kind);

    // Creates the database file (WIN1250, the kind's dialect, forced writes)
    // and installs its structure. A local file that could not be completed
    // is removed again. Throws as install() does.
    static void createDatabase(DatabaseKind kind, const QString& databaseName, const QString& user,
                               const QString& password);

    static constexpr int kPageSize = 16384;

private:
    void execute(db::FbTransaction& transaction, const QString& statement);
    void writePasswordSalt();

    db::FbConnection& m_connection;
};

} // namespace tv::schema
