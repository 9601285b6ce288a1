// Exports of the password dialogs.
#include "FailureGuard.h"
#include "TextResults.h"
#include "dialogs/TPass.h"
#include "dialogs/TSetPass.h"
#include "look/TxiEdit.h"
#include "vdx.h"

using namespace tv::vdx;

namespace {

// Empty text that never goes away, for callers' result pointers.
const char emptyText[] = "";

} // namespace

extern "C" {

// The slot is cleared before the dialog opens, so a window closed without typing returns an empty
// text and not the previous call's answer.
const char* Dpass(uint8_t scheme)
{
    TextResults::store("Dpass", QString());
    const bool answered = guardedRun("Dpass", [&] {
        TPass window;
        // Each keystroke overwrites the slot, so the text returned below is the edit's text as
        // last typed.
        QObject::connect(window.edit(), &QLineEdit::textChanged, &window,
                         [](const QString& text) { TextResults::store("Dpass", text); });
        window.setup(scheme);
        window.runModal();
    });
    // When guardedRun returns false, the slot is emptied again and that empty text is returned.
    return answered ? TextResults::current("Dpass") : TextResults::store("Dpass", QString());
}

void Dsetpass(const char** result, uint8_t scheme)
{
    // The host sees emptyText unless the dialog is accepted, and emptyText stays valid after the
    // call returns.
    if (result)
        *result = emptyText;
    TextResults::store("Dsetpass", QString());
    guardedRun("Dsetpass", [&] {
        TSetPass window;
        QObject::connect(window.firstEdit(), &QLineEdit::textChanged, &window,
                         [](const QString& text) { TextResults::store("Dsetpass", text); });
        window.setup(scheme);
        // Only an accepted dialog replaces the empty answer with the first edit's last stored
        // text.
        if (window.runModal() == QDialog::Accepted && result)
            *result = TextResults::current("Dsetpass");
    });
}

} // extern "C"
