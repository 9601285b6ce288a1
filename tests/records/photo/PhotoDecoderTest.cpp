#include "photo/PhotoDecoder.h"

#include "../../support/TestJpeg.h"
#include "CorruptPictures.h"

#include <gtest/gtest.h>

using tv::records::PhotoDecoder;

TEST(PhotoDecoder, FittedSizeShrinksNeverEnlarges)
{
    struct Case
    {
        QSize picture, box, expected;
    };
    const Case cases[] = {
        {{40, 30}, {160, 120}, {40, 30}},     // smaller: its own size
        {{320, 240}, {160, 120}, {160, 120}}, // same shape
        {{400, 100}, {160, 120}, {160, 40}},  // wide: to the width
        {{100, 400}, {160, 120}, {30, 120}},  // tall: to the height
        {{4000, 3000}, {160, 120}, {160, 120}},
        {{10000, 1}, {160, 120}, {160, 1}}, // a sliver keeps one pixel
        {{0, 0}, {160, 120}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhotoDecoder::fittedSize(c.picture, c.box), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

TEST(PhotoDecoder, LargePictureDecodedStraightAtItsDrawnSize)
{
    const QByteArray jpeg = tv::test::testJpeg({1600, 1200});
    const QImage fitted = PhotoDecoder::decodeFitted(jpeg, {160, 120});
    EXPECT_EQ(fitted.size(), QSize(160, 120));
    EXPECT_EQ(PhotoDecoder::decode(jpeg).size(), QSize(1600, 1200));
    // Top right is far from the white stripe: still the picture's green.
    const QColor corner = fitted.pixelColor(150, 10);
    EXPECT_LT(corner.red(), 60);
    EXPECT_GT(corner.green(), 90);
}

TEST(PhotoDecoder, BytesThatAreNoPictureGiveNothingAndNeverCrash)
{
    const QByteArray valid = tv::test::testJpeg({64, 48});
    ASSERT_FALSE(tv::test::hugeProgressive().isEmpty()) << "the writer made no progressive JPEG";
    auto cases = tv::test::corruptPictures(valid);
    cases.append({QStringLiteral("empty"), QByteArray()});
    for (const auto& c : cases) {
        const QImage whole = PhotoDecoder::decode(c.bytes);
        const QImage canvas = PhotoDecoder::canvas(c.bytes, {160, 120});
        ASSERT_EQ(canvas.size(), QSize(160, 120)) << c.name.toStdString();
        // A cut-off JPEG may still decode its first rows; what matters is
        // that nothing crashes and the canvas keeps its size.
        if (c.name != QStringLiteral("cut in half")) {
            EXPECT_TRUE(whole.isNull()) << c.name.toStdString();
            EXPECT_EQ(canvas.pixelColor(80, 60), PhotoDecoder::background()) << c.name.toStdString();
        }
        EXPECT_EQ(canvas.pixelColor(0, 0), PhotoDecoder::background()) << c.name.toStdString();
    }
}
