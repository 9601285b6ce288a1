#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tv::look {

// Colours as the Windows layout writes them: numbers 0x00BBGGRR (red in the low
// byte) and the names clBlack, clMaroon, ... . Every conversion goes through here.
QColor fromWinColour(std::uint32_t bgr);
std::uint32_t toWinColour(const QColor& colour);

// clRed, clMaroon, ... (case-insensitive); nullopt for an unknown name.
std::optional<QColor> colourFromName(QStringView name);

// The name when the colour has one (clGreen), otherwise "$00BBGGRR".
QString winColourToString(std::uint32_t bgr);

} // namespace tv::look
