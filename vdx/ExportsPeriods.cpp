// Exports of the period pickers.
#include "BorderText.h"
#include "FailureGuard.h"
#include "dialogs/Tfdt2.h"
#include "logic/ClosingRules.h"
#include "vdx.h"

using namespace tv::vdx;

namespace {

// Shared body of getdtoddo and getdoddo. A null result returns without a dialog. On failure the
// result fields keep what the caller put there, because they are written only after the dialog
// closes. cancelled is 1 for any answer tag other than AnswerOk.
void pickPeriod(const char* exportName, Tfdt2::Mode mode, VdxPeriod* result, const char* caption, double from,
                double to, uint8_t scheme)
{
    if (!result)
        return;
    guardedRun(exportName, [&] {
        Tfdt2 window(mode);
        window.setup(hostText(caption), from, to, scheme);
        window.runModal();
        result->from = window.fromAnswer();
        result->to = window.toAnswer();
        result->cancelled = borderBool(window.answerTag() != ClosingRules::AnswerOk);
    });
}

} // namespace

extern "C" {

void getdtoddo(VdxPeriod* result, const char* caption, double from, double to, uint8_t scheme)
{
    pickPeriod("getdtoddo", Tfdt2::Mode::DateTime, result, caption, from, to, scheme);
}

void getdoddo(VdxPeriod* result, const char* caption, double from, double to, uint8_t scheme)
{
    pickPeriod("getdoddo", Tfdt2::Mode::DateOnly, result, caption, from, to, scheme);
}

} // extern "C"
