#pragma once

#include "TMultiEditTyp.h"

#include <QString>

class QKeyEvent;

namespace tv::records {

// Which typed characters the number kinds accept. A character is given as
// its code the way the original saw it: 8 for backspace, 1..26 for
// Ctrl+letter, the character itself otherwise; keys that type nothing
// (arrows, Delete, Enter, Tab) never reach the filter.
class MultiEditKeyFilter final
{
public:
    enum Verdict
    {
        Pass,
        Drop,
        DropWithBeep
    };

    static Verdict decide(TMultiEditTyp kind, char32_t code, const QString& currentText);

    // The code of a key press, or 0 when the key types no character.
    static char32_t codeOf(const QKeyEvent& event);

    static constexpr QChar DecimalSeparator = u'.';
};

} // namespace tv::records
