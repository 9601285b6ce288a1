#pragma once

#include <QPixmap>

namespace tv::vdx {

// The library's own pictures, drawn with QPainter so they stay crisp and need
// no image files.
class Artwork final
{
public:
    static QPixmap information(int size = 32);   // blue "i" in a circle
    static QPixmap warning(int size = 32);       // yellow triangle with "!"
    static QPixmap error(int size = 32);         // red cross
    static QPixmap question(int size = 48);      // "?" in a speech bubble
    static QPixmap questionSmall(int size = 32); // a round "?" badge
    // Frame 0..7 of the flashing red beacon, 55 x 58.
    static QPixmap beacon(int frame);
    static constexpr int beaconFrames = 8;
};

} // namespace tv::vdx
