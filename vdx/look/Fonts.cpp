/*
 * Builds pixel-sized fonts from a family list: the metric-compatible Liberation family first, the
 * Windows family second, and a style hint for when neither is installed.
 */
#include "Fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tv::look {

namespace {

QFont pixelFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont arialFont(int pixelSize, bool bold)
{
    return pixelFont({u"Liberation Sans"_s, u"Arial"_s}, pixelSize, bold);
}

QFont courierFont(int pixelSize)
{
    QFont font = pixelFont({u"Liberation Mono"_s, u"Courier New"_s}, pixelSize, false);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace tv::look
