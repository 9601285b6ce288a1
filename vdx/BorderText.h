#pragma once

#include <QString>
#include <cstdint>

namespace tv::vdx {

// Values as they cross the library border.
QString hostText(const char* text); // Windows-1250, null = empty
inline bool hostBool(std::uint8_t value)
{
    return value != 0;
}
inline std::uint8_t borderBool(bool value)
{
    return value ? 1 : 0;
}

} // namespace tv::vdx
