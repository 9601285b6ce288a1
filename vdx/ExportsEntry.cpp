// Exports of the text and number entry dialogs.
#include "BorderText.h"
#include "FailureGuard.h"
#include "TextResults.h"
#include "dialogs/Tgetcoment.h"
#include "dialogs/Tgetnum2.h"
#include "dialogs/Tgetnum3.h"
#include "dialogs/Tgetsymb.h"
#include "vdx.h"

using namespace tv::vdx;

namespace {

// Dgsymbol and Dgssymbol share one result text.
constexpr const char* SymbolResult = "Dgsymbol";
// Failure answer of the text exports: a pointer to a static empty string that stays valid while
// the library is loaded.
const char* const EmptyText = "";

// Seeds the shared result slot with the starting text, so the slot holds it while the dialog is
// open. Afterwards it overwrites the slot with the dialog's result and returns the pointer that
// store gives back. A null initial, as Dgsymbol passes, becomes an empty start.
const char* askSymbol(const char* exportName, const char* title, const char* initial, const char* prompt,
                      uint8_t filter, uint8_t maxLength, uint8_t scheme)
{
    return guardedCall(exportName, EmptyText, [&] {
        const QString start = hostText(initial);
        TextResults::store(SymbolResult, start);
        Tgetsymb window;
        window.setup(hostText(title), hostText(prompt), start, hostBool(filter), maxLength, scheme);
        window.runModal();
        return TextResults::store(SymbolResult, window.result());
    });
}

} // namespace

extern "C" {

// Dgsymbol starts with no initial text.
const char* Dgsymbol(const char* title, const char* prompt, uint8_t filter, uint8_t maxLength, uint8_t scheme)
{
    return askSymbol("Dgsymbol", title, nullptr, prompt, filter, maxLength, scheme);
}

const char* Dgssymbol(const char* title, const char* initial, const char* prompt, uint8_t filter,
                      uint8_t maxLength, uint8_t scheme)
{
    return askSymbol("Dgssymbol", title, initial, prompt, filter, maxLength, scheme);
}

const char* Dgcoment(const char* caption, int32_t, uint8_t scheme, uint8_t keys)
{
    return guardedCall("Dgcoment", EmptyText, [&] {
        // The slot holds empty text while the dialog runs, so an earlier answer is not left in it.
        TextResults::store("Dgcoment", QString());
        Tgetcoment window;
        window.setup(hostText(caption), scheme, hostBool(keys));
        window.runModal();
        return TextResults::store("Dgcoment", window.result());
    });
}

int32_t Dgetnum2(const char* prompt, int32_t maximum, int32_t initial, uint8_t scheme)
{
    // -1 is the failure answer; otherwise the dialog's result is passed through as int32_t.
    return guardedCall("Dgetnum2", int32_t{-1}, [&] {
        Tgetnum2 window;
        window.setup(hostText(prompt), maximum, initial, scheme);
        window.runModal();
        return int32_t{window.result()};
    });
}

double Dgetnum3(const char* caption, int32_t maxLength, uint8_t scheme, uint8_t keys)
{
    // -1.0 on failure; maxLength goes to the dialog unchanged.
    return guardedCall("Dgetnum3", -1.0, [&] {
        Tgetnum3 window;
        window.setup(hostText(caption), maxLength, scheme, hostBool(keys));
        window.runModal();
        return window.result();
    });
}

} // extern "C"
