/*
 * Implements the one-database fixture. Creating a database is slow, so the constructor copies a
 * cached, never-attached empty template of the wanted dialect into the fixture's folder, then
 * attaches to the copy and opens a transaction. It also points TERVANA_DATA_DIR at that folder and
 * remembers the earlier setting, which the destructor puts back. A failure is kept as error() text
 * and leaves no connection, so isReady() reports false.
 */
#include "EmbeddedDb.h"

#include "db/FbError.h"
#include "db/FbQuery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::test {

namespace {

// Creating a database with forced writes takes most of a second; every
// fixture copies a fresh, never-attached template of its dialect instead.
QString templateFor(int dialect)
{
    // Static: one template folder per process, removed when QTemporaryDir is destroyed at exit.
    static QTemporaryDir folder(QDir::tempPath() + u"/tervana-templates-XXXXXX"_s);
    // Cached by dialect: a second fixture of dialect 3 reuses the same file and creates nothing.
    static std::map<int, QString> templates;
    auto it = templates.find(dialect);
    if (it != templates.end())
        return it->second;
    const QString path = folder.filePath(u"empty-dialect%1.fdb"_s.arg(dialect));
    db::FbConnection connection;
    connection.create(path, EmbeddedDb::user(), EmbeddedDb::password(), dialect);
    // Detaching leaves the template unattached, so copying it gives a consistent file.
    connection.detach();
    templates.emplace(dialect, path);
    return path;
}

} // namespace

void EmbeddedDb::prepareEngine()
{
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    // The engine's default lock folder may belong to the server's account.
    const QString lockDir = QDir::tempPath() + u"/tervana-fblock-"_s + QString::number(getuid());
    QDir().mkpath(lockDir);
    QFile::setPermissions(lockDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir));
}

EmbeddedDb::EmbeddedDb(int dialect, const QString& fileName) : m_dialect(dialect)
{
    prepareEngine();
    // Both whether the variable was set and its value are kept, because an unset variable and an
    // empty one differ when restored.
    m_hadDataDir = qEnvironmentVariableIsSet("TERVANA_DATA_DIR");
    m_oldDataDir = qgetenv("TERVANA_DATA_DIR");
    if (!m_dir.isValid()) {
        m_error = u"Nie można utworzyć folderu tymczasowego."_s;
        return;
    }
    qputenv("TERVANA_DATA_DIR", QFile::encodeName(m_dir.path()));
    m_path = m_dir.filePath(fileName);
    try {
        m_connection = std::make_unique<db::FbConnection>();
        if (!QFile::copy(templateFor(dialect), m_path))
            throw db::FbError(u"Nie można skopiować wzorcowej bazy do "_s + m_path);
        // Owner read and write are set so that the engine can write the copy whatever permissions
        // it was given.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        m_connection->attach(m_path, user(), password());
        m_transaction = std::make_unique<db::FbTransaction>(*m_connection);
    } catch (const db::FbError& error) {
        m_error = error.message();
        // With no connection, isReady() is false, and no transaction was made.
        m_connection.reset();
    }
}

EmbeddedDb::~EmbeddedDb()
{
    // The transaction goes before its connection is detached.
    m_transaction.reset();
    if (m_connection)
        m_connection->detach();
    m_connection.reset();
    if (m_hadDataDir)
        qputenv("TERVANA_DATA_DIR", m_oldDataDir);
    else
        qunsetenv("TERVANA_DATA_DIR");
}

std::unique_ptr<db::FbConnection> EmbeddedDb::openConnection() const
{
    auto connection = std::make_unique<db::FbConnection>();
    connection->attach(m_path, user(), password());
    return connection;
}

void EmbeddedDb::exec(const QString& sql)
{
    db::FbTransaction transaction(*m_connection);
    db::FbQuery query(*m_connection, transaction);
    query.runFresh(sql);
}

QString EmbeddedDb::createDatabase(const QString& fileName, int dialect) const
{
    // The new database sits in the fixture's folder and is removed with it.
    const QString path = m_dir.filePath(fileName);
    db::FbConnection connection;
    connection.create(path, user(), password(), dialect);
    connection.detach();
    return path;
}

} // namespace tv::test
