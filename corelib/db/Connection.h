#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace tv::db {

struct ConnectionParams
{
    // A file path (embedded engine) or "host:path" / "host/port:path" (server).
    QString databaseName;
    // Empty user on the embedded engine means the engine's own administrator.
    QString user;
    QString password;
    QString role;
};

struct DatabaseInfo
{
    int pageSize = 0;
    qint64 allocatedPages = 0;
    bool forcedWrites = false;
    int sqlDialect = 3;

    qint64 fileSize() const { return allocatedPages * pageSize; }
};

struct CreateOptions
{
    int sqlDialect = 3;
    int pageSize = 8192;
};

// One attachment to a database: attached by name and owned, or adopted from a
// client handle that another part of the program owns (the forms library works
// inside the host's attachment this way) and never detached by us.
class Connection final
{
public:
    using Handle = std::uint32_t; // isc_db_handle, 32 bits on every platform

    explicit Connection(ConnectionParams params = {});
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    const ConnectionParams& params() const { return m_params; }
    void setParams(const ConnectionParams& params);
    void setDatabaseName(const QString& name);

    void connect();
    void disconnect();
    void adopt(Handle handle);

    bool isConnected() const { return m_handle != 0; }
    bool isOwned() const { return m_owned; }
    bool isLost() const { return m_lost; }
    Handle handle() const { return m_handle; }
    Handle* handlePtr() { return &m_handle; }
    int sqlDialect() const { return m_dialect; }
    // Changes with every attachment, so that statements and transactions of a
    // lost attachment know they are stale.
    quint64 generation() const { return m_generation; }

    // After a lost connection an owned attachment is made again here; an
    // adopted one cannot be, and stays disconnected.
    void ensureConnected();

    // Throws DbError for a failed status; a lost connection also drops the
    // attachment so that the next operation starts a fresh one.
    [[noreturn]] void raise(const std::intptr_t* status, const QString& context = {});

    DatabaseInfo info();

    static void createDatabase(const ConnectionParams& params, const CreateOptions& options = {});

private:
    void readDialect();
    void dropLostAttachment();

    ConnectionParams m_params;
    Handle m_handle = 0;
    bool m_owned = false;
    bool m_lost = false;
    bool m_lostWasAdopted = false;
    int m_dialect = 3;
    quint64 m_generation = 0;
};

} // namespace tv::db
