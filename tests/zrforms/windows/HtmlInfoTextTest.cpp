/*
 * Checks HtmlInfoText's static helpers: window size per size code, image markers turned into img
 * tags, and the fallback caption.
 */
#include "info/HtmlInfoText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::zrforms::HtmlInfoText;

TEST(HtmlInfoText, SizeForEverySizeCode)
{
    struct Case
    {
        int code;
        QSize size;
    };
    // Codes 0 to 3 give fixed sizes, 99 takes the passed width and height, and the other codes
    // give an empty size.
    const Case cases[] = {{0, {500, 450}},  {1, {500, 200}}, {2, {1000, 200}}, {3, {1000, 450}},
                          {99, {300, 150}}, {5, {0, 0}},     {4, {0, 0}},      {98, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(HtmlInfoText::sizeForCode(c.code, 300, 150), c.size) << c.code;
}

TEST(HtmlInfoText, ImageMarkersInAnyCaseBecomeImageTags)
{
    EXPECT_EQ(HtmlInfoText::withImages(u"a imgx3 b IMGX3 c ImGx0"_s),
              u"a <img src=\"idx:3\"> b <img src=\"idx:3\"> c <img src=\"idx:0\">"_s);
    // A marker needs a digit after imgx; without one the text is left as it is.
    EXPECT_EQ(HtmlInfoText::withImages(u"imgx and imgxa"_s), u"imgx and imgxa"_s);
}

TEST(HtmlInfoText, EmptyCaptionIsInfo)
{
    EXPECT_EQ(HtmlInfoText::caption(QString()), u"Info"_s);
    EXPECT_EQ(HtmlInfoText::caption(u"Uwaga"_s), u"Uwaga"_s);
}
