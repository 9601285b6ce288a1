/*
 * Measures how much of a label's picture leans to red or to blue, counting only mostly opaque
 * pixels.
 */
#include "PictureColours.h"

#include <QImage>
#include <QLabel>

namespace tv::test {

namespace {

double share(const QLabel* label, bool (*leans)(const QColor&))
{
    if (!label || label->pixmap().isNull() || !label->isVisible())
        return 0.0;
    const QImage image = label->pixmap().toImage();
    int opaque = 0;
    int matching = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels with alpha below 128 are ignored, so transparent margins do not dilute the
            // share.
            if (c.alpha() < 128)
                continue;
            ++opaque;
            if (leans(c))
                ++matching;
        }
    }
    // A picture with no opaque pixels gives 0 rather than dividing by zero.
    return opaque ? double(matching) / opaque : 0.0;
}

} // namespace

double redShare(const QLabel* label)
{
    // Red must beat both other channels by more than 60, e.g. (200, 120, 130) counts and (200,
    // 150, 100) does not.
    return share(label, [](const QColor& c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; });
}

double blueShare(const QLabel* label)
{
    return share(label, [](const QColor& c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 20; });
}

} // namespace tv::test
