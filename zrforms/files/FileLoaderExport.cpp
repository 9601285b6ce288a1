// Export of the file loader window.
#include "TQ_DLL_bFILE_LP1.h"
#include "frame/ExportGuard.h"
#include "text/Win1250.h"
#include "zrforms.h"

// The fourth argument is never read, and any non-zero showLevel shows the access-level choice.
extern "C" int32_t QDLLBFILE_LF(int32_t fileDb, int32_t mode, int32_t id, int32_t /*unused*/,
                                uint8_t showLevel, const char* caption)
{
    // If the window fails or throws, zrCall returns the fallback 0, the same result as Anuluj.
    return tv::zrforms::zrCall("QDLLBFILE_LF", int32_t{0}, [&] {
        tv::zrforms::TQ_DLL_bFILE_LP1 window(tv::db::DbHandle(fileDb), mode, id, showLevel != 0,
                                             tv::text::fromWin1250(caption));
        // Only OK closes with kResultOk, so only OK yields 1.
        return window.exec() == tv::zrforms::TQ_DLL_bFILE_LP1::kResultOk ? int32_t{1} : int32_t{0};
    });
}
