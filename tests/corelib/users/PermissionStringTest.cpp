/*
 * Tests decoding and encoding of the permission text. A '.' at position i grants permission i+1
 * and any other character refuses it. After thirty marks an 'x' may be followed by four digits
 * that become the four levels.
 */
#include "users/PermissionString.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using tv::users::PermissionString;

namespace {

struct DecodeCase
{
    const char* name;
    QString text;
    std::vector<int> granted; // permission numbers 1..30
    std::array<int, 4> levels;
};

class PermissionDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(PermissionDecode, GrantsAndLevels)
{
    const DecodeCase& c = GetParam();
    const PermissionString decoded = PermissionString::decode(c.text);
    for (int n = 1; n <= PermissionString::kPermissionCount; ++n) {
        const bool expected = std::find(c.granted.begin(), c.granted.end(), n) != c.granted.end();
        // Permission n is stored at index n-1 of the array.
        EXPECT_EQ(decoded.permissions[std::size_t(n - 1)], expected) << "permission " << n;
    }
    EXPECT_EQ(decoded.levels, c.levels);
}

const QString k30Granted = QString(30, u'.');
const QString k30Refused = QString(30, u',');

// The cases cover texts shorter than 30, where unlisted permissions stay refused, and level digits
// that are not digits, where the level is 0. They also cover levels cut short, where the rest are
// 0, and trailing text after the four levels, which is ignored. An 'x' among the first thirty
// characters counts only as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Texts, PermissionDecode,
    ::testing::Values(
        DecodeCase{"empty", QString(), {}, {0, 0, 0, 0}},
        DecodeCase{"nine_dots", u"........."_s, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, 0}},
        DecodeCase{"short_mixed", u".,.,"_s, {1, 3}, {0, 0, 0, 0}},
        DecodeCase{"thirty_padded",
                   k30Granted,
                   {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
                   {0, 0, 0, 0}},
        DecodeCase{"full_with_levels", k30Refused + u"x1234"_s, {}, {1, 2, 3, 4}},
        DecodeCase{"levels_9_and_0", u".,,,,,,,.,"_s + QString(20, u',') + u"x9070"_s, {1, 9}, {9, 0, 7, 0}},
        DecodeCase{"level_not_a_digit", k30Refused + u"xa5-Z"_s, {}, {0, 5, 0, 0}},
        DecodeCase{"levels_cut_short", k30Refused + u"x12"_s, {}, {1, 2, 0, 0}},
        DecodeCase{"longer_than_35", k30Refused + u"x3333tail"_s, {}, {3, 3, 3, 3}},
        DecodeCase{"other_marks_refuse", u"x.;. .."_s, {2, 4, 6, 7}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(PermissionString, AllGrantsEveryPermissionWithLevelsZero)
{
    // all() encodes as thirty dots followed by "x0000".
    EXPECT_EQ(PermissionString::all().encode(), QString(30, u'.') + u"x0000"_s);
}

TEST(PermissionString, EncodeThenDecodeKeepsEverything)
{
    PermissionString p;
    p.permissions[0] = true;
    p.permissions[8] = true;
    p.permissions[29] = true;
    p.levels = {2, 0, 9, 5};
    const QString text = p.encode();
    // Thirty marks, the 'x' at index 30 and four level digits make 35 characters.
    EXPECT_EQ(text.size(), 35);
    EXPECT_EQ(text.at(30), u'x');
    const PermissionString back = PermissionString::decode(text);
    EXPECT_EQ(back.permissions, p.permissions);
    EXPECT_EQ(back.levels, p.levels);
}

} // namespace
