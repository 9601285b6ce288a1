/*
 * Exports that hand the library the host's window and the rectangle that dialogs centre on; both
 * are kept in LibraryState.
 */
#include "FailureGuard.h"
#include "LibraryState.h"
#include "vdx.h"

using tv::vdx::LibraryState;

extern "C" {

void syncappvxdll(VdxWindowHandle hostWindow)
{
    tv::vdx::guardedRun("syncappvxdll", [&] { LibraryState::instance().setHostWindow(WId(hostWindow)); });
}

void position(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // Stores the rectangle as given, with no guard around it.
    LibraryState::instance().setPlacement(QRect(left, top, width, height));
}

} // extern "C"
