/*
 * Reads and rounds the numbers typed into the calculator and keypad, whatever the user's locale.
 */
#include "logic/NumberText.h"

#include "util/Rounding.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tv::vdx {

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    // The C locale fixes "." as the separator and the text is trimmed first, so " 1.5 " reads as
    // 1.5 while "1,5" is refused; values that are not finite are refused too.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::int32_t roundToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // Clamping after rounding keeps large values in range: 3e9 becomes 2147483647.
    const qint64 whole = util::roundHalfEvenToInt(value);
    return std::int32_t(std::clamp<qint64>(whole, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()));
}

} // namespace tv::vdx
