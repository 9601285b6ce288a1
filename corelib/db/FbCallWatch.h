#pragma once

#include "FbHandles.h"

#include <QtGlobal>
#include <cstdint>

namespace tv::db {

class FbConnection;

// How long a connection waits on a server that stopped answering (a hung
// server, a network that drops packets without closing the connection).
struct FbTimeouts
{
    int serverSeconds = 30;  // any call on an open attachment
    int connectSeconds = 10; // opening the attachment
};

// Held around one client call that waits on a server. When the call is still
// waiting after the connection's time-out, a watchdog thread abandons it
// through the client's cancel-and-abort call: the call returns with a
// network error and the connection goes the lost-connection way. Calls on
// embedded attachments are not watched (no server to wait on; a long local
// statement is legitimate).
class FbCallWatch final
{
    Q_DISABLE_COPY_MOVE(FbCallWatch)

public:
    explicit FbCallWatch(FbConnection& connection);
    ~FbCallWatch();

private:
    std::uint64_t m_id = 0;
};

} // namespace tv::db
