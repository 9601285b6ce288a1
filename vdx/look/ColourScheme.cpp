/*
 * Turns the eight colour schemes into Qt colours. Two constexpr tables hold, per scheme, the
 * backdrop, window, text and button set, and the input box colours, all as 0x00BBGGRR numbers that
 * fromWinColour converts on lookup. Any index outside 0..7, negatives included, gives nullopt, and
 * schemeLookOrDesigned then falls back to designedLook.
 */
#include "ColourScheme.h"

#include "WinColour.h"

#include <array>
#include <cstdint>

namespace tv::look {

namespace {

struct SchemeRow
{
    std::uint32_t start;
    std::uint32_t end;
    GradientStyle style;
    std::uint32_t window;
    std::uint32_t text;
    ButtonColourSet buttons;
};

using GS = GradientStyle;
using CS = ButtonColourSet;

// Colours here are 0x00BBGGRR, so 0xFF0000 in scheme 1's text column is blue, not red.
constexpr std::array<SchemeRow, schemeCount> schemeRows{{
    {0xF3F3F3, 0xC0C0C0, GS::Horizontal1, 0xE2E2E2, 0x000000, CS::csNeoSilver},
    {0xAE9E94, 0xE5E5E5, GS::TopLeft, 0xAE9E94, 0xFF0000, CS::csNeoSilver2},
    {0xFFEEDD, 0xFFB66C, GS::TopLeft, 0xFFCC99, 0x000000, CS::csNeoSky},
    {0xFFFFC4, 0xEB945F, GS::Vertical2, 0xEFAA81, 0x000080, CS::csNeoDesert},
    {0x00CEFF, 0x88E8FF, GS::TopLeft, 0x00CEFF, 0x000000, CS::csNeoSun},
    {0xCEFFFF, 0x00CEFF, GS::Vertical2, 0xCEFFFF, 0x000080, CS::csNeoDesert},
    {0x00FF00, 0x008000, GS::Vertical2, 0xB3FFB3, 0x000000, CS::csNeoGrass},
    {0x80FF80, 0x008000, GS::Vertical1, 0x00E800, 0x0000FF, CS::csNeoRed},
}};

struct InputRow
{
    std::uint32_t background;
    std::uint32_t focusedBackground;
    std::uint32_t text;
    std::uint32_t focusedText;
};

// Row n holds the input colours of scheme n, the same index as in schemeRows.
constexpr std::array<InputRow, schemeCount> inputRows{{
    {0xFFFFFF, 0xCAFFFF, 0x000000, 0x000000},
    {0xEBEBEB, 0xCAFFFF, 0x000000, 0xFF0000},
    {0xFFFFDF, 0xFFFFDF, 0x000000, 0x000080},
    {0xFFFFDF, 0xFFFFDF, 0xFF0000, 0x0000FF},
    {0xBFFFFF, 0x9EFEEB, 0x000000, 0x000000},
    {0xBFFFFF, 0x9EFEEB, 0x000000, 0x800000},
    {0xA6FFA6, 0x79FF79, 0x000000, 0x000000},
    {0x000040, 0x000040, 0x00FF00, 0xFFFF00},
}};

// Both tables are indexed only after this check, so negative or too-large schemes never read
// outside them.
bool inRange(int scheme)
{
    return scheme >= 0 && scheme < schemeCount;
}

} // namespace

QString colourSetNameOf(ButtonColourSet set)
{
    static const char* const names[] = {"csNeoSilver", "csNeoSilver2", "csNeoSky", "csNeoDesert",
                                        "csNeoSun",    "csNeoGrass",   "csNeoRed", "csNeoRose"};
    // The array follows the order of the enumerators, so int(set) indexes it directly.
    return QString::fromLatin1(names[int(set)]);
}

std::optional<SchemeLook> schemeLook(int scheme)
{
    if (!inRange(scheme))
        return std::nullopt;
    const SchemeRow& r = schemeRows[std::size_t(scheme)];
    return SchemeLook{fromWinColour(r.start),  fromWinColour(r.end),  r.style,
                      fromWinColour(r.window), fromWinColour(r.text), r.buttons};
}

SchemeLook designedLook()
{
    // A calm silver, close to scheme 0 but with the system's button face.
    return SchemeLook{fromWinColour(0xFFFFFF), fromWinColour(0xD4D0C8), GS::Vertical1,
                      fromWinColour(0xF0F0F0), fromWinColour(0x000000), CS::csNeoSilver};
}

SchemeLook schemeLookOrDesigned(int scheme)
{
    // designedLook() is built even when the scheme is valid, because value_or takes its argument
    // already evaluated.
    return schemeLook(scheme).value_or(designedLook());
}

std::optional<InputColours> inputColours(int scheme)
{
    if (!inRange(scheme))
        return std::nullopt;
    const InputRow& r = inputRows[std::size_t(scheme)];
    return InputColours{fromWinColour(r.background), fromWinColour(r.focusedBackground),
                        fromWinColour(r.text), fromWinColour(r.focusedText)};
}

} // namespace tv::look
