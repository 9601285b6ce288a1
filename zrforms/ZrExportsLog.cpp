// Export of the event log viewer.
#include "frame/ExportGuard.h"
#include "logview/LogCallRecord.h"
#include "logview/TZR_DLL_Log1View.h"
#include "zrforms.h"

// LogCallRecord::decode turns the host's record into the window's parameters. Any nonzero
// allowDelete enables deleting.
extern "C" void QDLLLog1View(uint32_t mainDb, ZrLogViewRecord record, uint8_t allowDelete)
{
    tv::zrforms::zrRun("QDLLLog1View", [&] {
        tv::zrforms::TZR_DLL_Log1View window(mainDb, tv::zrforms::LogCallRecord::decode(record),
                                             allowDelete != 0);
        window.exec();
    });
}
