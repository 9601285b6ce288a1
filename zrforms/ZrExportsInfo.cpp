// Exports of the information windows.
#include "frame/ExportGuard.h"
#include "info/TZR_DLL_InfoHTMLLabel.h"
#include "info/TZR_DLL_InfoTmeError.h"
#include "info/TZR_DLL_Info_BHTML.h"
#include "text/Win1250.h"
#include "zrforms.h"

#include <QPointer>

using namespace tv::zrforms;
using tv::text::fromWin1250;

namespace {
// The one page window, kept between calls until the library unloads.
QPointer<TZR_DLL_Info_BHTML>& pageWindow()
{
    // QPointer becomes null when the window is destroyed, so a deleted window is rebuilt on the
    // next call instead of being used.
    static QPointer<TZR_DLL_Info_BHTML> window;
    return window;
}
} // namespace

extern "C" {

int32_t QDLLHtmlLabel(uint8_t cancel, uint8_t sizeCode, const char* caption, const char* html, int32_t width,
                      int32_t height)
{
    // Returns 1 only when the window ends with result 1. Any other result, or an error caught by
    // zrCall, gives 0.
    return zrCall("QDLLHtmlLabel", int32_t{0}, [&] {
        TZR_DLL_InfoHTMLLabel window;
        window.setup(cancel == 1, sizeCode, fromWin1250(caption), fromWin1250(html), width, height);
        return int32_t(window.exec() == 1 ? 1 : 0);
    });
}

// All three arguments are ignored and the result is always 0.
int32_t QDLLHtmlFB(uint8_t, int32_t, int32_t)
{
    zrRun("QDLLHtmlFB", [] {
        auto& window = pageWindow();
        // Created without a parent and kept across calls, so later calls show the same window
        // again.
        if (!window)
            window = new TZR_DLL_Info_BHTML;
        window->showStartPage();
    });
    return 0;
}

void QDLLHtmlFBClose(void)
{
    zrRun("QDLLHtmlFBClose", [] {
        // Does nothing when the window was never created or has since been destroyed.
        if (auto& window = pageWindow())
            window->close();
    });
}

void QDLLTimeError(double first, double second, const char* caption, const char* title,
                   const char* firstLabel, const char* secondLabel)
{
    zrRun("QDLLTimeError", [&] {
        TZR_DLL_InfoTmeError window;
        window.setup(first, second, fromWin1250(caption), fromWin1250(title), fromWin1250(firstLabel),
                     fromWin1250(secondLabel));
        // The window's result is not passed back to the host.
        window.exec();
    });
}

} // extern "C"
