#pragma once

#include "ColourScheme.h"

#include <QColor>

namespace tv::look {

// Colours one push-button colour set paints with.
struct ButtonPalette
{
    QColor top;
    QColor bottom;
    QColor border;
    QColor text;

    static ButtonPalette of(ButtonColourSet set);
    QColor hoverTop() const { return top.lighter(104); }
    QColor hoverBottom() const { return bottom.lighter(108); }
};

} // namespace tv::look
