/*
 * Opens the forms library's log viewer. It converts the title and up to 20 event-kind names to
 * Windows-1250 and copies each kind's colours into the call record.
 */
#include "ProgramLogHost.h"

#include "text/Win1250.h"
#include "zrforms.h"

#include <array>

namespace tv::app {

void ProgramLogHost::showViewer(db::DbHandle mainDb, const log::LogViewerRecord& record, bool allowDelete)
{
    // The texts live here until the window has closed.
    const QByteArray title = text::toWin1250Lossy(record.title);
    // Holds the encoded names, so the pointers stored in call stay valid while QDLLLog1View runs.
    std::array<QByteArray, 20> names;
    ZrLogViewRecord call{};
    call.title = title.constData();
    // The count is clamped to 0..20. A kindCount of 25 passes 20 kinds, and a negative count
    // passes none.
    const int count = qBound(0, record.kindCount, int(names.size()));
    call.kindCount = count;
    for (std::size_t k = 0; k < std::size_t(count); ++k) {
        names[k] = text::toWin1250Lossy(record.kindNames[k]);
        call.kindNames[k] = names[k].constData();
        call.kindColours[k] = record.kindColours[k];
        call.kindTextColours[k] = record.kindTextColours[k];
    }
    QDLLLog1View(mainDb, call, allowDelete ? 1 : 0);
}

} // namespace tv::app
