/*
 * C entry point for the host. It opens the photo loader on the host's database handle and returns
 * 1 only when a picture was stored, and 0 on cancel or on any exception.
 */
#include "TQ_DLL_FOTO_LoadForm.h"
#include "text/Win1250.h"
#include "zrforms.h"

extern "C" int32_t QDLLFOTO_LI(int32_t photoDb, int32_t idp, int32_t id1, int32_t limitMb,
                               const char* caption)
{
    try {
        tv::zrforms::TQ_DLL_FOTO_LoadForm form(tv::db::DbHandle(photoDb), idp, id1, limitMb);
        form.setWindowTitle(tv::text::fromWin1250(caption));
        return form.exec() == tv::zrforms::TQ_DLL_FOTO_LoadForm::kResultOk ? 1 : 0;
    } catch (...) {
        // Nothing may cross the library border; nothing was stored.
        return 0;
    }
}
