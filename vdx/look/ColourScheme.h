#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace tv::look {

// The four styles of the gradient backdrop.
enum class GradientStyle
{
    Horizontal1,
    Vertical1,
    Vertical2,
    TopLeft
};

// Colour sets of the push buttons, by their designed names.
enum class ButtonColourSet
{
    csNeoSilver,
    csNeoSilver2,
    csNeoSky,
    csNeoDesert,
    csNeoSun,
    csNeoGrass,
    csNeoRed,
    csNeoRose,
};

// What one colour scheme (0..7) paints.
struct SchemeLook
{
    QColor backdropStart;
    QColor backdropEnd;
    GradientStyle backdropStyle = GradientStyle::Horizontal1;
    QColor window;
    QColor text;
    ButtonColourSet buttons = ButtonColourSet::csNeoSilver;
};

// The four colours of the flat input box in one input scheme.
struct InputColours
{
    QColor background;
    QColor focusedBackground;
    QColor text;
    QColor focusedText;
};

inline constexpr int schemeCount = 8;

// The designed name of a colour set ("csNeoSky").
QString colourSetNameOf(ButtonColourSet set);

// Look of a scheme; nullopt above 7, where dialogs keep their designed look.
std::optional<SchemeLook> schemeLook(int scheme);

// Look of a scheme, or the designed look for a scheme above 7.
SchemeLook schemeLookOrDesigned(int scheme);

// The designed look: what a window shows before any scheme is applied.
SchemeLook designedLook();

// Input colours of a scheme; nullopt above 7.
std::optional<InputColours> inputColours(int scheme);

} // namespace tv::look
