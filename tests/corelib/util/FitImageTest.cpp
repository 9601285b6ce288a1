#include "util/MysysUtil.h"

#include <gtest/gtest.h>

using tv::util::MysysUtil;

namespace {

QImage solid(int w, int h, Qt::GlobalColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct Case
{
    QSize picture;
    QRect drawn; // where the picture must land in a 100 x 100 image
};

TEST(FitImage, ShrinksToFitAndCentres)
{
    const Case cases[] = {
        {{40, 20}, {30, 40, 40, 20}},   // smaller: own size, centred
        {{200, 100}, {0, 25, 100, 50}}, // too wide
        {{100, 400}, {37, 0, 25, 100}}, // too high
        {{300, 101}, {0, 33, 100, 33}}, // sizes cut to whole pixels
        {{400, 800}, {25, 0, 50, 100}}, // too wide, then still too high
    };
    for (const Case& c : cases) {
        QImage image = solid(100, 100, Qt::black);
        MysysUtil::FitImage(solid(c.picture.width(), c.picture.height(), Qt::red), image, QColor(Qt::blue));
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const QColor expected = c.drawn.contains(x, y) ? QColor(Qt::red) : QColor(Qt::blue);
                ASSERT_EQ(image.pixelColor(x, y), expected)
                    << c.picture.width() << "x" << c.picture.height() << " at " << x << "," << y;
            }
        }
    }
}

TEST(FitImage, EmptyPictureOnlyFills)
{
    QImage image = solid(10, 10, Qt::black);
    MysysUtil::FitImage(QImage(), image, QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
}

} // namespace
