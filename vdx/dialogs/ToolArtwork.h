#pragma once

#include <QPixmap>

namespace tv::vdx {

// Pictures of the password, connection-error and INI windows, drawn with
// QPainter like the rest of the library's artwork.
class ToolArtwork final
{
public:
    static QPixmap padlock(int size);        // golden padlock
    static QPixmap keys(int size);           // two keys, for a new password
    static QPixmap brokenDatabase(int size); // database drum with a red lightning mark
    static QPixmap iniFile(int size);        // page with a cog
};

} // namespace tv::vdx
