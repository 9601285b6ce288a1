// Exports of the message and question dialogs.
#include "BorderText.h"
#include "FailureGuard.h"
#include "dialogs/TMiniMenu.h"
#include "dialogs/Talarm2.h"
#include "dialogs/Tok1.h"
#include "dialogs/Tok4.h"
#include "dialogs/Ttaknie1.h"
#include "dialogs/Ttaknie2.h"
#include "dialogs/Ttakniecancel.h"
#include "look/WinColour.h"
#include "vdx.h"

using namespace tv::vdx;

extern "C" {

// The text is Windows-1250 here. Dok1Utf8 differs only in decoding the text as UTF-8, with null
// taken as empty.
void Dok1(const char* text, uint8_t plain, uint8_t scheme, uint8_t icon)
{
    guardedRun("Dok1", [&] {
        Tok1 window;
        window.setupOk1(hostText(text), hostBool(plain), scheme, icon);
        window.runModal();
    });
}

void Dok1Utf8(const char* text, uint8_t plain, uint8_t scheme, uint8_t icon)
{
    guardedRun("Dok1Utf8", [&] {
        Tok1 window;
        window.setupOk1(QString::fromUtf8(text ? text : ""), hostBool(plain), scheme, icon);
        window.runModal();
    });
}

void Dok2(const char* text, int32_t, uint8_t plain, int32_t windowColour, uint8_t icon)
{
    guardedRun("Dok2", [&] {
        Tok1 window;
        // The signed colour is reinterpreted as a 32-bit unsigned Windows colour and turned into a
        // Qt colour by fromWinColour. setupOk2 takes it where the other dialogs take a scheme.
        window.setupOk2(hostText(text), hostBool(plain), tv::look::fromWinColour(std::uint32_t(windowColour)),
                        icon);
        window.runModal();
    });
}

void Dok4(const char* caption, const char* line1, const char* line2, const char* line3, const char* line4,
          int32_t width, uint8_t scheme)
{
    guardedRun("Dok4", [&] {
        Tok4 window;
        // The four lines go to the dialog as a list, in order, and null lines become empty
        // strings.
        window.setup(hostText(caption), {hostText(line1), hostText(line2), hostText(line3), hostText(line4)},
                     width, scheme);
        window.runModal();
    });
}

void Dalarm2(const char* text, uint8_t scheme)
{
    guardedRun("Dalarm2", [&] {
        Talarm2 window;
        window.setup(hostText(text), scheme);
        window.runModal();
    });
}

uint8_t Dtaknie1(const char* question, uint8_t scheme)
{
    return guardedCall("Dtaknie1", uint8_t{0}, [&] {
        Ttaknie1 window;
        window.setup(hostText(question), scheme);
        window.runModal();
        // Only an answer equal to 1 counts as yes; any other answer, and a failure, give 0.
        return borderBool(window.answer() == 1);
    });
}

uint8_t Dtaknie2(const char* question, uint8_t scheme, uint8_t keys)
{
    return guardedCall("Dtaknie2", uint8_t{0}, [&] {
        Ttaknie2 window;
        window.setup(hostText(question), scheme, hostBool(keys));
        window.runModal();
        // Any answer that converts to true gives 1; a failure gives 0.
        return borderBool(window.answer());
    });
}

int32_t Dtakniecancel1(const char* question, uint8_t scheme)
{
    // -1 on failure; otherwise the dialog's answer is returned as int32_t.
    return guardedCall("Dtakniecancel1", int32_t{-1}, [&] {
        Ttakniecancel window;
        window.setup(hostText(question), scheme);
        window.runModal();
        return int32_t(window.answer());
    });
}

uint8_t Dminimenu1(const char* caption, const char* item1, const char* item2, const char* item3,
                   const char* item4, uint8_t count, uint8_t scheme)
{
    return guardedCall("Dminimenu1", uint8_t{0}, [&] {
        TMiniMenu window;
        // All four items are handed over, with null ones as empty, together with count. The answer
        // is narrowed to uint8_t, and 0 is also the failure answer.
        window.setup(hostText(caption), {hostText(item1), hostText(item2), hostText(item3), hostText(item4)},
                     count, scheme);
        window.runModal();
        return uint8_t(window.answer());
    });
}

} // extern "C"
