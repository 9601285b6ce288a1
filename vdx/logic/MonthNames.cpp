/*
 * Builds the two month caption lists once, on the first call, as function-local statics and hands
 * out references to them, so every caller shares the same lists.
 */
#include "logic/MonthNames.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

const QStringList& MonthNames::listRows()
{
    static const QStringList rows{
        u"01 Styczeń"_s,  u"02 Luty "_s,       u"03 Marzec"_s,   u"04 Kwiecień"_s,
        u"05 Maj"_s,      u"06 Czerwiec"_s,    u"07 Lipiec"_s,   u"08 Sierpień"_s,
        u"09 Wrzesień"_s, u"10 Październik"_s, u"11 Listopad"_s, u"12 Grudzień"_s,
    };
    return rows;
}

const QStringList& MonthNames::buttonCaptions()
{
    static const QStringList captions = [] {
        // The month window has always read "08 Sierień".
        const QStringList names{
            u"01 Styczeń"_s,  u"02 Luty"_s,        u"03 Marzec"_s,   u"04 Kwiecień"_s,
            u"05 Maj"_s,      u"06 Czerwiec"_s,    u"07 Lipiec"_s,   u"08 Sierień"_s,
            u"09 Wrzesień"_s, u"10 Październik"_s, u"11 Listopad"_s, u"12 Grudzień"_s,
        };
        QStringList padded;
        for (const QString& name : names)
            padded.append(name.leftJustified(20, u' '));
        return padded;
    }();
    return captions;
}

} // namespace tv::vdx
