/*
 * Turns the field's Kind text into a TMultiEditTyp value.
 */
#include "TZR_FOField.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace tv::records {

TMultiEditTyp TZR_FOField::kind() const
{
    static const std::array<std::pair<QString, TMultiEditTyp>, 7> kinds{{
        {u"mestring"_s, meString},
        {u"mestringlist"_s, meStringList},
        {u"meinteger"_s, meInteger},
        {u"mefloat"_s, meFloat},
        {u"medate"_s, meDate},
        {u"medatetime"_s, meDateTime},
        {u"mebool"_s, meBool},
    }};
    // The table is all lower case, so lowering Kind lets the default "meString" match "mestring".
    const QString lower = Kind.toLower();
    for (const auto& [name, value] : kinds) {
        if (lower == name)
            return value;
    }
    // Any text not in the table, including an empty Kind, is read as meString, so isText is true
    // for it.
    return meString;
}

} // namespace tv::records
