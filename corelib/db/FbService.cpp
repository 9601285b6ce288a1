/*
 * Wraps the Firebird service-manager calls: attach with a parameter block, start a backup or
 * restore by sending a byte request, then poll for the tool's output until the service stops, and
 * detach. ServiceRequest builds the start request as tagged values. start() records which output
 * item, the whole stream or one line at a time, poll() must ask for, so a start has to come before
 * polling. The handle is the shared state: attach() first detaches any earlier handle, a failed
 * attach resets it to zero, and detach() and the destructor free it once.
 */
#include "FbService.h"

#include "FbCallWatch.h"
#include "FbError.h"
#include "FbParamBlock.h"
#include "schema/DatabasePaths.h"

#include <QFile>
#include <array>
#include <ibase.h>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

// The largest reply the client library hands back in one query.
constexpr int kReplySize = 65000;

// A request for isc_service_start: the action, then tagged values (texts
// with two-byte lengths, 32-bit numbers), as the service manager reads them.
class ServiceRequest final
{
public:
    explicit ServiceRequest(char action) { m_bytes.append(action); }

    ServiceRequest& text(char tag, const QByteArray& value)
    {
        // The length field holds two bytes, so a longer text is cut: a 70000-byte value is sent as
        // its first 65535 bytes.
        const auto length = quint16(qMin<qsizetype>(value.size(), 0xffff));
        m_bytes.append(tag);
        // The length goes low byte first: 300 is sent as 0x2c, then 0x01.
        m_bytes.append(char(length & 0xff));
        m_bytes.append(char(length >> 8));
        m_bytes.append(value.left(length));
        return *this;
    }

    ServiceRequest& number(char tag, quint32 value)
    {
        m_bytes.append(tag);
        // Four bytes, least significant first, after the tag.
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xff));
        return *this;
    }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

FbService::~FbService()
{
    detach();
}

QString FbService::managerFor(const QString& databaseName)
{
    // When schema::isServerPath accepts the name, the host before the first colon is kept:
    // "srv:/data/x.fdb" gives "srv:service_mgr". Otherwise the embedded manager of this process is
    // used.
    if (!schema::isServerPath(databaseName))
        return u"service_mgr"_s;
    return databaseName.left(databaseName.indexOf(u':')) + u":service_mgr"_s;
}

QString FbService::pathOnServer(const QString& databaseName)
{
    // The same split as managerFor: "srv:/data/x.fdb" gives "/data/x.fdb", and a local path is
    // returned unchanged.
    if (!schema::isServerPath(databaseName))
        return databaseName;
    return databaseName.mid(databaseName.indexOf(u':') + 1);
}

void FbService::attach(const QString& managerName, const QString& user, const QString& password)
{
    // Detaching first keeps a second attach from losing the earlier handle.
    detach();
    FbParamBlock spb(isc_spb_version);
    spb.flag(isc_spb_current_version);
    if (!user.isEmpty())
        spb.string(isc_spb_user_name, user.toUtf8());
    if (!password.isEmpty())
        spb.string(isc_spb_password, password.toUtf8());
    // A server that takes the connection but never answers is given up.
    if (managerName.contains(u':'))
        spb.integer(isc_spb_connect_timeout, FbTimeouts{}.connectSeconds);
    const QByteArray name = managerName.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_service_attach(status, 0, name.constData(), &m_handle, spb.size(), spb.data());
    // A status of 1 followed by a nonzero code is the client library's error form. The handle is
    // zeroed so isAttached() stays false and detach() frees nothing.
    if (status[0] == 1 && status[1] != 0) {
        m_handle = 0;
        throw FbError::fromStatus(status, managerName);
    }
    m_name = managerName;
}

void FbService::startBackupToStream(const QString& pathOnServer)
{
    // A stream backup asks poll() for isc_info_svc_to_eof, which takes whatever output is ready.
    // File backups and restores read isc_info_svc_line instead.
    start(ServiceRequest(isc_action_svc_backup)
              .text(isc_spb_dbname, QFile::encodeName(pathOnServer))
              .text(isc_spb_bkp_file, "stdout")
              .bytes(),
          isc_info_svc_to_eof);
}

void FbService::startBackupToFile(const QString& pathOnServer, const QString& backupFile)
{
    start(ServiceRequest(isc_action_svc_backup)
              .text(isc_spb_dbname, QFile::encodeName(pathOnServer))
              .text(isc_spb_bkp_file, QFile::encodeName(backupFile))
              .bytes(),
          isc_info_svc_line);
}

void FbService::startRestore(const QString& backupFile, const QString& databaseFile)
{
    start(ServiceRequest(isc_action_svc_restore)
              .text(isc_spb_bkp_file, QFile::encodeName(backupFile))
              .text(isc_spb_dbname, QFile::encodeName(databaseFile))
              .number(isc_spb_options, isc_spb_res_create)
              .bytes(),
          isc_info_svc_line);
}

void FbService::start(const QByteArray& request, char outputItem)
{
    ISC_STATUS_ARRAY status{};
    isc_service_start(status, &m_handle, nullptr, ushort(request.size()), request.constData());
    if (status[0] == 1 && status[1] != 0)
        throw FbError::fromStatus(status, m_name);
    // Set only after a successful start, so a failed start keeps the earlier item.
    m_outputItem = outputItem;
}

bool FbService::poll(QByteArray& output)
{
    // Ask for at most a second's wait, so a cancel is seen promptly.
    const std::array<char, 8> send = {char(isc_info_svc_timeout), 4, 0, 1, 0, 0, 0, char(isc_info_end)};
    const char receive[] = {m_outputItem};
    QByteArray reply(kReplySize, '\0');
    ISC_STATUS_ARRAY status{};
    isc_service_query(status, &m_handle, nullptr, ushort(send.size()), send.data(), ushort(sizeof receive),
                      receive, ushort(reply.size()), reply.data());
    if (status[0] == 1 && status[1] != 0)
        throw FbError::fromStatus(status, m_name);

    // Stays false only when every output item came back empty, which is how an ended service
    // shows. A reply of isc_info_svc_to_eof with length 0 returns false. Truncation, timeout or
    // data not ready keep it true.
    bool running = false;
    const char* p = reply.constData();
    const char* const end = p + reply.size();
    while (p < end && *p != isc_info_end) {
        switch (*p++) {
        case isc_info_svc_to_eof:
        case isc_info_svc_line: {
            // Unsigned: a full reply is longer than 32767 bytes.
            const int length = uchar(p[0]) | uchar(p[1]) << 8;
            p += 2;
            output.append(p, length);
            p += length;
            running = running || length > 0;
            break;
        }
        case isc_info_truncated:
        case isc_info_svc_timeout:
        case isc_info_data_not_ready:
            running = true;
            break;
        default:
            // Any other item ends the parse with an error naming the manager.
            throw FbError(u"Nieoczekiwana odpowiedź menedżera usług "_s + m_name);
        }
    }
    return running;
}

void FbService::detach()
{
    // Nothing to free when not attached. The status of the detach is ignored and the handle is
    // zeroed anyway, so the destructor never throws.
    if (m_handle == 0)
        return;
    ISC_STATUS_ARRAY status{};
    isc_service_detach(status, &m_handle);
    m_handle = 0;
}

} // namespace tv::db
