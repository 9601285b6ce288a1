// Exports of the date, time, month, year range and duration pickers.
#include "BorderText.h"
#include "FailureGuard.h"
#include "dialogs/Tcodetime.h"
#include "dialogs/Tdrok.h"
#include "dialogs/Tfdt.h"
#include "dialogs/Tfgetmc.h"
#include "util/Clock.h"
#include "vdx.h"

using namespace tv::vdx;

namespace {

// Shared body of getdt and getdated; only the mode differs. The failure answer is the moment of
// the call, from Clock::nowDays, not the initial value.
double pickDate(const char* exportName, Tfdt::Mode mode, const char* caption, double initial, uint8_t scheme)
{
    return guardedCall(exportName, tv::util::Clock::nowDays(), [&] {
        Tfdt window(mode);
        window.setup(hostText(caption), initial, scheme);
        window.runModal();
        return window.answer();
    });
}

} // namespace

extern "C" {

double getdt(const char* caption, double initial, uint8_t scheme)
{
    return pickDate("getdt", Tfdt::Mode::DateTime, caption, initial, scheme);
}

double getdated(const char* caption, double initial, uint8_t scheme)
{
    return pickDate("getdated", Tfdt::Mode::DateOnly, caption, initial, scheme);
}

int32_t getmc(const char*, uint8_t scheme)
{
    // A failure answers month 1.
    return guardedCall("getmc", int32_t{1}, [&] {
        Tfgetmc window;
        window.setup(scheme);
        window.runModal();
        return int32_t{window.month()};
    });
}

// A null result pointer returns at once without a dialog. all and cancelled are zeroed before
// setup, so a failure inside the guard leaves them 0. The year fields are written only after the
// dialog closes.
void ddrok(VdxYearRange* result, const char* caption, uint8_t scheme)
{
    if (!result)
        return;
    guardedRun("ddrok", [&] {
        Tdrok window;
        result->all = 0;
        result->cancelled = 0;
        window.setup(hostText(caption), scheme);
        window.runModal();
        // Years are narrowed to int16_t to fit VdxYearRange.
        result->firstYear = static_cast<int16_t>(window.firstYear());
        result->lastYear = static_cast<int16_t>(window.lastYear());
        result->all = borderBool(window.all());
        result->cancelled = borderBool(window.cancelled());
    });
}

int32_t codetsec(const char* caption, int32_t seconds, uint8_t scheme)
{
    // On failure the caller's seconds come back unchanged.
    return guardedCall("codetsec", seconds, [&] {
        Tcodetime window;
        window.setup(hostText(caption), seconds, scheme);
        window.runModal();
        return window.seconds();
    });
}

} // extern "C"
