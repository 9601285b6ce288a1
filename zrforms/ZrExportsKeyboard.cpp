// Export of the on-screen keyboard.
#include "frame/ExportGuard.h"
#include "frame/ExportTexts.h"
#include "keyboard/TZR_DLL_TKeyboard.h"
#include "text/Win1250.h"
#include "zrforms.h"

using namespace tv::zrforms;

namespace {
// The last text typed in the window; emptied by Anuluj.
QString& typedText()
{
    static QString text;
    return text;
}
} // namespace

extern "C" const char* QDLLTSKEY(const char* prompt, uint8_t passwordMode)
{
    const QString result = zrCall("QDLLTSKEY", QString(), [&] {
        TZR_DLL_TKeyboard window;
        // The typed signal replaces the kept text each time it fires, so the last value wins.
        QObject::connect(&window, &TZR_DLL_TKeyboard::typed, &window,
                         [](const QString& text) { typedText() = text; });
        window.setup(tv::text::fromWin1250(prompt), passwordMode != 0);
        const int tag = window.exec();
        // Any tag but 10 clears the kept text, so a cancelled call also forgets what an earlier
        // call typed.
        if (tag != 10)
            typedText().clear();
        return tag == 10 ? typedText() : QString();
    });
    // The host gets the stored copy kept under the export's name. That copy is empty after cancel
    // or after an error caught by zrCall.
    return ExportTexts::store("QDLLTSKEY", result);
}
