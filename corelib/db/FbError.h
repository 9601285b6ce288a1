#pragma once

#include "util/AppError.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tv::db {

// The one exception of the data-access layer: a Firebird error with the
// server's message and codes, or a statement, name or value refused before
// anything was sent. Failures that are not the database's are util::AppError.
class FbError final : public util::AppError
{
public:
    explicit FbError(QString message, int sqlCode = 0, std::vector<long> gdsCodes = {});

    // Builds the error from a client status vector (message via fb_interpret).
    static FbError fromStatus(const intptr_t* status, const QString& context = {});
    // Text that Windows-1250 cannot hold, named after its field or parameter.
    static FbError unencodable(const QString& fieldName, const QString& text);
    // A call the watchdog abandoned after this many seconds of silence; the
    // client's own error follows the Polish lead line. Always a lost connection.
    static FbError serverSilent(int seconds, const FbError& clientError);
    // No attached database to run on.
    static FbError notConnected();

    int sqlCode() const { return m_sqlCode; }
    const std::vector<long>& gdsCodes() const { return m_gdsCodes; }
    long primaryCode() const; // first gds code, 0 when none
    bool hasCode(long gdsCode) const;

    // True for the network-failure and shutdown codes: the attachment is gone.
    bool isConnectionLost() const;
    // True when the value was refused because Windows-1250 cannot hold it.
    bool isUnencodable() const { return m_unencodable; }

private:
    int m_sqlCode = 0;
    std::vector<long> m_gdsCodes;
    bool m_unencodable = false;
};

} // namespace tv::db
