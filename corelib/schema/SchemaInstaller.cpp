#include "SchemaInstaller.h"

#include "DatabasePaths.h"

#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbParam.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "text/Win1250.h"

#include <QFile>

#include <ibase.h>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tv::schema {

namespace {

QString randomSaltHex()
{
    if (sodium_init() < 0)
        throw db::FbError(u"Nie można zainicjować generatora liczb losowych (libsodium)"_s);
    unsigned char salt[16];
    randombytes_buf(salt, sizeof salt);
    char hex[2 * sizeof salt + 1];
    sodium_bin2hex(hex, sizeof hex, salt, sizeof salt);
    sodium_memzero(salt, sizeof salt);
    return QString::fromLatin1(hex);
}

} // namespace

SchemaInstaller::SchemaInstaller(db::FbConnection& connection)
    : m_connection(connection)
{
}

void SchemaInstaller::install(DatabaseKind kind)
{
    const QStringList statements = schemaStatements(kind);
    if (statements.isEmpty())
        throw db::FbError(u"Brak skryptu struktury bazy "_s + databaseDef(kind).fileName);
    for (const QString& statement : statements)
        execute(statement);
    if (kind == DatabaseKind::Main)
        writePasswordSalt();
}

// Through the client call directly: the layer's queries would take the
// ":name" references of procedure bodies for parameters.
void SchemaInstaller::execute(const QString& statement)
{
    const auto bytes = text::toWin1250(statement);
    if (!bytes)
        throw db::FbError::unencodable(u"skrypt"_s, statement);
    db::FbTransaction transaction(m_connection);
    transaction.start();
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_execute_immediate(status, m_connection.handlePtr(), transaction.handlePtr(), 0,
                                   bytes->constData(), static_cast<unsigned short>(m_connection.dialect()),
                                   nullptr)) {
        const db::FbError error = db::FbError::fromStatus(status, statement.left(200));
        transaction.rollback();
        throw error;
    }
    transaction.commit();
}

void SchemaInstaller::writePasswordSalt()
{
    db::FbTransaction transaction(m_connection);
    db::FbQuery query(m_connection, transaction);
    query.runFresh(u"insert into "_s + settingsTable() + u" ("_s + settingsKeyColumn() + u", "_s
                       + settingsValueColumn() + u") values (:klucz, :wartosc)"_s,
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
    } catch (const db::FbError&) {
        connection.detach();
        if (!isServerPath(databaseName))
            QFile::remove(databaseName);
        throw;
    }
    connection.detach();
}

} // namespace tv::schema
