#pragma once

#include <QStringList>

namespace tv::vdx {

// Month captions of the pickers, exactly as the windows show them.
class MonthNames final
{
public:
    MonthNames() = delete;

    // Rows of the date windows' month list ("02 Luty " keeps its trailing blank).
    static const QStringList& listRows();
    // Captions of the month window's twelve buttons, padded to twenty characters.
    static const QStringList& buttonCaptions();
};

} // namespace tv::vdx
