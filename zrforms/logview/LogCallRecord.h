#pragma once

#include "log/LogViewerRecord.h"
#include "zrforms_log1view.h"

namespace tv::zrforms {

// Reads the viewer's call record: Windows-1250 texts (a null pointer is
// empty), the low 32 bits of the kind count (held to 0..20), colours;
// kinds past the count are left empty.
class LogCallRecord final
{
public:
    LogCallRecord() = delete;

    static log::LogViewerRecord decode(const ZrLogViewRecord& record);
};

} // namespace tv::zrforms
