// Export of the crash-report settings window.
#include "crashset/TZR_DLL_LOG_EurekaSet.h"
#include "frame/ExportGuard.h"
#include "frame/ZrFrame.h"
#include "users/SecretBox.h"
#include "util/AppError.h"
#include "zrforms.h"

using namespace Qt::StringLiterals;

// Returns 1 when the window saved the settings (result tag 10). Cancel, a refused write or an
// error give 0, which is also the fallback handed to zrCall.
extern "C" uint8_t QDLLLOG_EUREKASET(void)
{
    return tv::zrforms::zrCall("QDLLLOG_EUREKASET", uint8_t{0}, [] {
        auto& frame = tv::zrforms::ZrFrame::instance();
        // DllSetPath must run first. Without an open settings file the call ends in this error and
        // no window is shown.
        if (!frame.settingsOpen())
            throw tv::util::AppError(u"Brak pliku ustawień: wywołaj najpierw DllSetPath."_s);
        const tv::users::SecretBox box;
        tv::zrforms::TZR_DLL_LOG_EurekaSet window(frame.settings(), box);
        return uint8_t(window.exec() == 10 ? 1 : 0);
    });
}
