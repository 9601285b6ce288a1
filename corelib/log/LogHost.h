#pragma once

#include "db/FbHandles.h"
#include "log/LogViewerRecord.h"

namespace tv::log {

// The window side of the event log: the forms library's viewer window on
// the main connection's client handle. The program supplies the real host, tests a
// recording one.
class LogHost
{
public:
    virtual ~LogHost() = default;

    virtual void showViewer(db::DbHandle mainDb, const LogViewerRecord& record, bool allowDelete) = 0;
};

} // namespace tv::log
