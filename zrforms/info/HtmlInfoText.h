#pragma once

#include <QSize>
#include <QString>

namespace tv::zrforms {

// The HTML message window's rules, apart from the window.
class HtmlInfoText final
{
public:
    HtmlInfoText() = delete;

    // Window size for a size code; 99 takes width and height, unknown codes give 0 x 0.
    static QSize sizeForCode(int sizeCode, int width, int height);
    // "imgx0".."imgx9" in any letter case become the image tags of the window's pictures.
    static QString withImages(const QString& html);
    // "Info" when empty.
    static QString caption(const QString& caption);
};

} // namespace tv::zrforms
