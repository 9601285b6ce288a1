#include "frame/ExportGuard.h"
#include "frame/ZrFrame.h"
#include "text/Win1250.h"
#include "zrforms.h"

namespace {
// Created as the library loads, like the folder holder of the original.
[[maybe_unused]] tv::zrforms::ZrFrame& g_frame = tv::zrforms::ZrFrame::instance();
} // namespace

extern "C" void DllSetPath(int32_t appWindow, const char* settingsFolder)
{
    tv::zrforms::ExportGuard::crashCheckpoint("DllSetPath");
    try {
        tv::zrforms::ZrFrame::instance().setPath(appWindow, tv::text::fromWin1250(settingsFolder));
    } catch (...) {
        // Nothing may cross the library border.
    }
}

extern "C" int32_t MyVer(void)
{
    return 2;
}
