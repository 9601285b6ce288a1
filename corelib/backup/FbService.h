#pragma once

#include <QByteArray>
#include <QString>
#include <ibase.h>

namespace tv::backup {

// A request for isc_service_start: the action, then tagged values (texts with
// two-byte lengths, 32-bit numbers), as the service manager reads them.
class ServiceRequest final
{
public:
    explicit ServiceRequest(char action);

    ServiceRequest& text(char tag, const QByteArray& value);
    ServiceRequest& number(char tag, quint32 value);

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// One attachment to a Firebird service manager through the client library:
// "service_mgr" runs in the embedded engine of this process, "host:service_mgr"
// on that server. Errors throw db::FbError.
class FbService final
{
    Q_DISABLE_COPY_MOVE(FbService)

public:
    FbService() = default;
    ~FbService(); // detaches

    // The service manager name for a database name as the program attaches
    // it ("host:/path" or a local path), and the path the service opens.
    static QString managerFor(const QString& databaseName);
    static QString pathOnServer(const QString& databaseName);

    void attach(const QString& managerName, const QString& user, const QString& password);
    void start(const ServiceRequest& request);
    // Waits up to a second for output of the running service (item
    // isc_info_svc_to_eof for a stream, isc_info_svc_line for text) and
    // appends it to output. False once the service has ended; its failure
    // throws.
    bool poll(char item, QByteArray& output);
    // Leaves a service still running to finish on its own, its output unread.
    void detach();

    bool isAttached() const { return m_handle != 0; }

private:
    isc_svc_handle m_handle = 0;
    QString m_name;
};

} // namespace tv::backup
