#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tv::vdx {

// Number texts of the calculator and keypad: "." as decimal separator,
// whatever the locale.

// The text read as a number, or nullopt when it is not one ("", "-", ".").
std::optional<double> parseNumber(const QString& text);

// Nearest whole number, halves to the even neighbour, clamped to int32.
std::int32_t roundToInt32(double value);

} // namespace tv::vdx
