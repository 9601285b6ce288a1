// Exports of the calculators and the number keypad.
#include "BorderText.h"
#include "FailureGuard.h"
#include "dialogs/TCalcGetNum.h"
#include "dialogs/TmCalc.h"
#include "logic/NumberText.h"
#include "vdx.h"

using namespace tv::vdx;

extern "C" {

// Returns the accumulator only when the user confirmed; otherwise the starting value comes back
// unchanged. A failure returns 0.0, not the starting value, unlike Dcalcgetnum.
float MiniCalc(const char* caption, int32_t, int32_t, float value, uint8_t scheme, int32_t)
{
    return guardedCall("MiniCalc", 0.0f, [&] {
        TmCalc window;
        window.setup(hostText(caption), value, scheme, false);
        window.runModal();
        return window.confirmed() ? float(window.engine().accumulator()) : value;
    });
}

// Same as MiniCalc but in integer mode (last setup flag true). The accumulator is rounded to int32
// through roundToInt32, and a failure returns 0.
int32_t MiniCalcInt(const char* caption, int32_t, int32_t, int32_t value, uint8_t scheme, int32_t)
{
    return guardedCall("MiniCalcInt", int32_t{0}, [&] {
        TmCalc window;
        window.setup(hostText(caption), value, scheme, true);
        window.runModal();
        return window.confirmed() ? roundToInt32(window.engine().accumulator()) : value;
    });
}

float Dcalcgetnum(const char* caption, int32_t, int32_t, float value, uint8_t scheme, int32_t)
{
    // The failure answer is the caller's value. The result is read from the engine with no
    // confirmation test in this function.
    return guardedCall("Dcalcgetnum", value, [&] {
        TCalcGetNum window;
        window.setupFloat(hostText(caption), value, scheme);
        window.runModal();
        return window.engine().floatResult();
    });
}

int32_t Dcalcgetint(const char* caption, int32_t, int32_t, int32_t value, uint8_t scheme, int32_t)
{
    // Integer counterpart of Dcalcgetnum: returns intResult, or the caller's value on failure.
    return guardedCall("Dcalcgetint", value, [&] {
        TCalcGetNum window;
        window.setupInt(hostText(caption), value, scheme);
        window.runModal();
        return window.engine().intResult();
    });
}

} // extern "C"
