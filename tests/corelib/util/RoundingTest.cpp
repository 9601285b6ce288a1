/*
 * Checks that round-half-even sends exact halves to the even neighbour for either sign and leaves
 * near-halves and whole numbers to ordinary rounding. It also checks that the integer form clamps
 * overflow to the qint64 maximum and turns NaN into 0.
 */
#include "util/Rounding.h"

#include <gtest/gtest.h>
#include <utility>

using tv::util::roundHalfEven;
using tv::util::roundHalfEvenToInt;

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},      {3.5, 4}, {-0.5, 0}, {-1.5, -2},        {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7, 7},   {0, 0},    {1e15 + 0.5, 1e15}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(Rounding, ToIntegerClampsAndIgnoresNan)
{
    EXPECT_EQ(roundHalfEvenToInt(86399.5), 86400);
    // Both 86399.5 and 86400.5 are exact halves, and both land on the even 86400.
    EXPECT_EQ(roundHalfEvenToInt(86400.5), 86400);
    EXPECT_EQ(roundHalfEvenToInt(-3.5), -4);
    EXPECT_EQ(roundHalfEvenToInt(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(roundHalfEvenToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}
