#pragma once

#include <QString>
#include <QStringView>

namespace tv::util {

// Formats numbers with the picture patterns the windows use ("0.##", "0.00",
// "0.#0", "#0.####", "#,##0.00", "#,###,##0", "###,###,##0 b", "00").
//
// '0' is a digit that is always shown, '#' one shown only when significant,
// the first '.' places the decimal point (written only when a decimal digit
// follows), a ',' anywhere groups the integer digits by three; any other
// character, and text in quotes, is copied. Up to three sections split by ';'
// (positive;negative;zero), chosen by the value before rounding, so only an
// exact zero takes the zero section; an empty section falls back to the
// first. A negative value that rounds to zero in a section without its own
// sign shows no minus. The number is taken to 15 significant digits and
// rounded half away from zero, so 1.005 with "0.00" gives "1.01". The decimal
// point is always "."; thousands are grouped with the Polish regional
// separator, a non-breaking space (U+00A0), so a size never wraps mid-number.
class NumberFormat final
{
public:
    NumberFormat() = delete;

    static QString format(double value, QStringView pattern);
};

} // namespace tv::util
