/*
 * Holds the fixed top, bottom, border and text colours of the eight push-button colour sets; of
 * picks one set's four colours with a switch.
 */
#include "ButtonPalette.h"

namespace tv::look {

namespace {

// Colours given as 0xRRGGBB here, the way designers write them.
QColor rgb(unsigned value)
{
    // QRgb is 0xAARRGGBB, and fromRgb ignores the alpha byte, so 0xFDFDFD comes out opaque.
    return QColor::fromRgb(QRgb(value));
}

} // namespace

ButtonPalette ButtonPalette::of(ButtonColourSet set)
{
    switch (set) {
    case ButtonColourSet::csNeoSilver:
        return {rgb(0xFDFDFD), rgb(0xD2D4D7), rgb(0x85898F), rgb(0x1E1F21)};
    case ButtonColourSet::csNeoSilver2:
        return {rgb(0xF5F7FB), rgb(0xC3CAD6), rgb(0x6F7A8E), rgb(0x1A2233)};
    case ButtonColourSet::csNeoSky:
        return {rgb(0xEAF5FF), rgb(0x8CC3F2), rgb(0x3572AD), rgb(0x0B2740)};
    case ButtonColourSet::csNeoDesert:
        return {rgb(0xFFF4DE), rgb(0xE6BA76), rgb(0xA2722B), rgb(0x3B2608)};
    case ButtonColourSet::csNeoSun:
        return {rgb(0xFFFCD6), rgb(0xFFD03A), rgb(0xBF9300), rgb(0x3A2E00)};
    case ButtonColourSet::csNeoGrass:
        return {rgb(0xEBFBE4), rgb(0x84CC68), rgb(0x3A8424), rgb(0x0F2F08)};
    case ButtonColourSet::csNeoRed:
        return {rgb(0xFFE4E1), rgb(0xEE7A6F), rgb(0xAC3328), rgb(0x3D0B06)};
    case ButtonColourSet::csNeoRose:
        return {rgb(0xFFEDF3), rgb(0xF09DB7), rgb(0xAE4A6B), rgb(0x40101F)};
    }
    // Reached only with a value outside the named enumerators, which then gets the silver set.
    return of(ButtonColourSet::csNeoSilver);
}

} // namespace tv::look
