#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace tv::db {

// The one exception type of the data-access layer: a Firebird error with the
// server's message and codes, or a value the layer refused before sending it.
class DbError final : public std::runtime_error
{
public:
    enum class Kind { Server, Encoding, Usage };

    DbError(Kind kind, const QString& message, long sqlCode = 0, QList<long> gdsCodes = {});

    // Builds the error from a client status vector (ISC_STATUS array).
    static DbError fromStatus(const std::intptr_t* status, const QString& context = {});

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    long sqlCode() const { return m_sqlCode; }
    // First Firebird error code (isc_...), 0 when none.
    long gdsCode() const { return m_gdsCodes.isEmpty() ? 0 : m_gdsCodes.first(); }
    const QList<long>& gdsCodes() const { return m_gdsCodes; }
    bool hasCode(long gdsCode) const { return m_gdsCodes.contains(gdsCode); }

    // The network failure and shutdown codes that mean the attachment is gone.
    bool isConnectionLost() const;
    static bool isConnectionLostCode(long gdsCode);

private:
    Kind m_kind = Kind::Server;
    QString m_message;
    long m_sqlCode = 0;
    QList<long> m_gdsCodes;
};

} // namespace tv::db
