#pragma once

#include <QtGlobal>

namespace tv::util {

// Rounds to the nearest whole number; a value exactly halfway goes to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as the original rounding did.
double roundHalfEven(double value);

// roundHalfEven as a 64-bit integer (values outside the range are clamped).
qint64 roundHalfEvenToInt(double value);

} // namespace tv::util
