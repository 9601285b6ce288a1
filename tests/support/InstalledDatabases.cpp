/*
 * Creates the installation in the constructor with the shared embedded-engine settings; readiness
 * and the joined report lines come from the creator's report. Each later open() makes a separate
 * attachment that the caller owns.
 */
#include "InstalledDatabases.h"

#include "EmbeddedDb.h"
#include "schema/InstallationCreator.h"

namespace tv::test {

InstalledDatabases::InstalledDatabases()
{
    // Lock folder setup must come before the engine is first used.
    EmbeddedDb::prepareEngine();
    const schema::InstallationReport report =
        schema::InstallationCreator(prefix(), user(), password()).create();
    m_ready = report.ok;
    m_error = report.lines.join(QLatin1Char('\n'));
}

QString InstalledDatabases::path(schema::DatabaseKind kind) const
{
    // No separator is added, so the path relies on prefix() ending with one.
    return prefix() + schema::databaseDef(kind).fileName;
}

std::unique_ptr<db::FbConnection> InstalledDatabases::open(schema::DatabaseKind kind) const
{
    auto connection = std::make_unique<db::FbConnection>();
    connection->attach(path(kind), user(), password());
    return connection;
}

QString InstalledDatabases::user()
{
    return EmbeddedDb::user();
}

QString InstalledDatabases::password()
{
    return EmbeddedDb::password();
}

} // namespace tv::test
