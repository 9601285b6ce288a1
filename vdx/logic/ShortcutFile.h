#pragma once

#include <QString>

namespace tv::vdx {

// Internet shortcut files of the Favorites folder: Windows ".url" files
// ([InternetShortcut] URL=) and desktop link files ([Desktop Entry] URL=).
class ShortcutFile final
{
public:
    // The address the file points to, or "???" when it names none. The file
    // is only read.
    static QString address(const QString& path);

    static QString missingAddress();
};

} // namespace tv::vdx
