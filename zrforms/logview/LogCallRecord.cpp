/*
 * Turns the host's raw viewer record into a LogViewerRecord, converting texts from Windows-1250
 * and copying names and colours for the kinds in use.
 */
#include "logview/LogCallRecord.h"

#include "text/Win1250.h"

#include <cstdint>

namespace tv::zrforms {

log::LogViewerRecord LogCallRecord::decode(const ZrLogViewRecord& record)
{
    log::LogViewerRecord kinds;
    kinds.title = text::fromWin1250(record.title);
    // Going through uint64 keeps the low 32 bits whatever the field's width or sign. The result is
    // then clamped, so a negative count gives 0 and a count past the array gives the array size.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint64_t>(record.kindCount) & 0xFFFFFFFFu);
    kinds.kindCount = qBound(0, int(low), int(kinds.kindNames.size()));
    for (std::size_t k = 0; k < std::size_t(kinds.kindCount); ++k) {
        kinds.kindNames[k] = text::fromWin1250(record.kindNames[k]);
        kinds.kindColours[k] = record.kindColours[k];
        kinds.kindTextColours[k] = record.kindTextColours[k];
    }
    return kinds;
}

} // namespace tv::zrforms
