// Exports of the connection error window and the INI editor.
#include "BorderText.h"
#include "FailureGuard.h"
#include "dialogs/Tfdberror.h"
#include "dialogs/Tiniedit.h"
#include "vdx.h"

using namespace tv::vdx;

extern "C" {

// Shows the connection error window modally with the five host texts. Nothing comes back to the
// host, and a failure is only reported through the guard's error box.
void ddberror(const char* title, const char* subtitle, const char* iniPath, const char* database,
              const char* errorText, uint8_t scheme)
{
    guardedRun("ddberror", [&] {
        Tfdberror window;
        window.setup(
            {hostText(title), hostText(subtitle), hostText(iniPath), hostText(database), hostText(errorText)},
            scheme);
        window.runModal();
    });
}

// Opens the INI editor on iniPath modally. There is no return value, so the host cannot tell
// whether the editor opened or failed.
void dinieditor(const char* caption, const char* iniPath, int32_t, int32_t, uint8_t scheme)
{
    guardedRun("dinieditor", [&] {
        Tiniedit window;
        window.setup(hostText(caption), hostText(iniPath), scheme);
        window.runModal();
    });
}

} // extern "C"
