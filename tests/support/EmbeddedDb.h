#pragma once

#include "TempDir.h"
#include "db/FbConnection.h"
#include "db/FbTransaction.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Skips the test, saying why, when the fixture could not make its database.
#define TV_REQUIRE_DB(db)                                                                                    \
    if (!(db).isReady())                                                                                     \
    GTEST_SKIP() << "embedded Firebird not available: " << (db).error().toStdString()

namespace tv::test {

// A fresh, empty WIN1250 database on the embedded engine in a temporary
// folder, which also becomes TERVANA_DATA_DIR for the test. The folder and
// the database go away with the fixture. Use isReady() and GTEST_SKIP with
// error() when the engine is not available.
class EmbeddedDb final
{
    Q_DISABLE_COPY_MOVE(EmbeddedDb)

public:
    explicit EmbeddedDb(int dialect = 3, const QString& fileName = QStringLiteral("test.fdb"));
    ~EmbeddedDb();

    bool isReady() const { return m_connection && m_connection->isConnected(); }
    const QString& error() const { return m_error; }

    const TempDir& dir() const { return m_dir; }
    QString dataDir() const { return m_dir.path(); } // TERVANA_DATA_DIR, ends with "/"
    const QString& databasePath() const { return m_path; }
    int dialect() const { return m_dialect; }

    // The fixture's own attachment, and a transaction on it for setting up data.
    db::FbConnection& connection() { return *m_connection; }
    db::FbTransaction& transaction() { return *m_transaction; }
    // A further attachment to the same database.
    std::unique_ptr<db::FbConnection> openConnection() const;
    // Runs one statement in its own committed transaction (set-up DDL and data).
    void exec(const QString& sql);

    static QString user() { return QStringLiteral("SYSDBA"); }
    static QString password() { return QStringLiteral("masterkey"); }
    // Creates another database in the same folder; returns its path.
    QString createDatabase(const QString& fileName, int dialect) const;

    // Points the embedded engine's lock files at a private folder of this
    // user (shared by all test processes, so they still see each other).
    static void prepareEngine();

private:
    TempDir m_dir;
    QString m_path;
    int m_dialect = 3;
    QString m_error;
    QByteArray m_oldDataDir;
    bool m_hadDataDir = false;
    std::unique_ptr<db::FbConnection> m_connection;
    std::unique_ptr<db::FbTransaction> m_transaction;
};

} // namespace tv::test
