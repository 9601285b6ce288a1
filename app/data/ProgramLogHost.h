#pragma once

#include "log/LogHost.h"

namespace tv::app {

// The event log's viewer: the forms library's log window.
class ProgramLogHost final : public log::LogHost
{
public:
    void showViewer(db::DbHandle mainDb, const log::LogViewerRecord& record, bool allowDelete) override;
};

} // namespace tv::app
