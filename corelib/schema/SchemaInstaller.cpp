/*
 * Builds a database's structure. createDatabase creates the file, then install runs the kind's
 * script statements, committing definitions before any data statement that follows them. On the
 * main database it then stores a random salt. A server error is rethrown with the first 200
 * characters of the failing statement attached. When a util::AppError escapes install,
 * createDatabase detaches and removes a local file.
 */
#include "SchemaInstaller.h"

#include "DatabasePaths.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbParam.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "util/AppError.h"

#include <QFile>
#include <QRegularExpression>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tv::schema {

namespace {

bool isDataStatement(const QString& statement)
{
    // Anchored at the start, so only a statement whose first word is one of these counts as data;
    // any whitespace may separate EXECUTE from PROCEDURE.
    static const QRegularExpression re(u"^(INSERT|UPDATE|DELETE|MERGE|EXECUTE\\s+PROCEDURE)\\b"_s,
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

QString randomSaltHex()
{
    // A negative result means libsodium could not initialise; 0 and 1 both mean it is ready.
    if (sodium_init() < 0)
        throw util::AppError::cryptoUnavailable();
    unsigned char salt[16];
    randombytes_buf(salt, sizeof salt);
    // Two hex digits per byte plus the terminating NUL: 33 characters for the 16 salt bytes.
    char hex[2 * sizeof salt + 1];
    sodium_bin2hex(hex, sizeof hex, salt, sizeof salt);
    // The raw bytes are wiped; only the hex text leaves the function.
    sodium_memzero(salt, sizeof salt);
    return QString::fromLatin1(hex);
}

} // namespace

SchemaInstaller::SchemaInstaller(db::FbConnection& connection) : m_connection(connection) {}

void SchemaInstaller::install(DatabaseKind kind)
{
    const QStringList statements = schemaStatements(kind);
    if (statements.isEmpty())
        throw util::AppError(u"Brak skryptu struktury bazy "_s + databaseDef(kind).fileName);
    // Definitions share one transaction (every commit is a forced write);
    // rows can only go into tables whose definition is committed.
    db::FbTransaction transaction(m_connection);
    transaction.start();
    bool pendingDefinitions = false;
    try {
        for (const QString& statement : statements) {
            const bool definition = !isDataStatement(statement);
            // Example: CREATE TABLE, CREATE INDEX, INSERT, INSERT. The first INSERT commits the
            // two definitions and restarts the transaction. The second finds pendingDefinitions
            // false and stays in the same transaction. A later definition sets the flag again.
            if (!definition && pendingDefinitions) {
                transaction.commit();
                transaction.start();
            }
            execute(transaction, statement);
            pendingDefinitions = definition;
        }
        transaction.commit();
    } catch (const db::FbError&) {
        // Rolled back only while still active, then the original error is rethrown unchanged.
        if (transaction.isActive())
            transaction.rollback();
        throw;
    }
    // The salt goes in only after the script has committed, in a transaction of its own.
    if (kind == DatabaseKind::Main)
        writePasswordSalt();
}

// Procedure bodies refer to their variables as ":name": the server reads
// those, so the statement goes out without parameter parsing.
void SchemaInstaller::execute(db::FbTransaction& transaction, const QString& statement)
{
    db::FbQuery query(m_connection, transaction);
    query.setParamCheck(false);
    query.setSql(statement);
    try {
        query.exec();
    } catch (const db::FbError& e) {
        // Name the statement: the server's message alone rarely tells which one.
        throw db::FbError(e.message() + u"\n"_s + statement.left(200), e.sqlCode(), e.gdsCodes());
    }
}

void SchemaInstaller::writePasswordSalt()
{
    db::FbTransaction transaction(m_connection);
    db::FbQuery query(m_connection, transaction);
    // The table and column names come from the settings helpers; the key and the salt travel as
    // parameters.
    query.runFresh(u"insert into "_s + settingsTable() + u" ("_s + settingsKeyColumn() + u", "_s +
                       settingsValueColumn() + u") values (:klucz, :wartosc)"_s,
                   [](db::FbQuery& q) {
                       q.param(u"klucz"_s).setString(passwordSaltKey());
                       q.param(u"wartosc"_s).setString(randomSaltHex());
                   });
}

void SchemaInstaller::createDatabase(DatabaseKind kind, const QString& databaseName, const QString& user,
                                     const QString& password)
{
    const DatabaseDef& def = databaseDef(kind);
    db::FbConnection connection;
    connection.create(databaseName, user, password, def.dialect, kPageSize);
    try {
        SchemaInstaller(connection).install(kind);
    } catch (const util::AppError&) {
        // The attachment is dropped before the file is removed; a database on a server is not
        // removed.
        connection.detach();
        if (!isServerPath(databaseName))
            QFile::remove(databaseName);
        throw;
    }
    connection.detach();
}

} // namespace tv::schema
