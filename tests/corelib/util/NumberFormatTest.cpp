/*
 * Tests NumberFormat::format, which renders a double through a spreadsheet-style picture such as
 * "0.##" or "#,##0.00;(#,##0.00);zero". One parameterised test compares each row's output with its
 * expected text. Three instantiations group the rows: common patterns, values too small for any
 * shown decimal, and the choice of section. Two plain tests cover a negative that rounds to zero,
 * NaN, infinity and the empty pattern.
 */
#include "util/NumberFormat.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using tv::util::NumberFormat;

namespace {

// One row: the picture, the value, and the exact expected text, which uses U+00A0 wherever digits
// are grouped.
struct Case
{
    const char16_t* pattern;
    double value;
    const char16_t* expected;
};

// Names a failing row by its pattern and value.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << QString::fromUtf16(c.pattern).toStdString() << " with " << c.value;
}

class NumberFormatTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(NumberFormatTest, FormatsLikeThePicture)
{
    const Case& c = GetParam();
    // The char16_t literal is passed as a QStringView, and the expected text is built from the
    // same kind of literal.
    EXPECT_EQ(NumberFormat::format(c.value, QStringView(c.pattern)), QString::fromUtf16(c.expected))
        << "pattern " << QString::fromUtf16(c.pattern).toStdString() << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberFormatTest,
    ::testing::Values(
        // "0.##": up to two decimals, no trailing zeros, no lone point
        Case{u"0.##", 0, u"0"}, Case{u"0.##", 1.5, u"1.5"}, Case{u"0.##", 2, u"2"},
        Case{u"0.##", 1.234, u"1.23"}, Case{u"0.##", 1.235, u"1.24"}, Case{u"0.##", 1.005, u"1.01"},
        Case{u"0.##", 0.125, u"0.13"}, Case{u"0.##", 0.999, u"1"}, Case{u"0.##", -1.5, u"-1.5"},
        Case{u"0.##", -2.675, u"-2.68"}, Case{u"0.##", -0.001, u"0"},
        Case{u"0.##", 1234567.891, u"1234567.89"}, Case{u"0.##", 0.05, u"0.05"},
        // "0.00" and "0.#0": always two decimals
        Case{u"0.00", 0, u"0.00"}, Case{u"0.00", 2, u"2.00"}, Case{u"0.00", -0.5, u"-0.50"},
        Case{u"0.00", 0.005, u"0.01"}, Case{u"0.00", -0.004, u"0.00"}, Case{u"0.#0", 1.5, u"1.50"},
        Case{u"0.#0", 0, u"0.00"}, Case{u"0.#0", 1.456, u"1.46"}, Case{u"0.#0", double(1.1f), u"1.10"},
        // "#0.####": at least one integer digit, up to four decimals
        Case{u"#0.####", 0, u"0"}, Case{u"#0.####", 3.14159265, u"3.1416"},
        Case{u"#0.####", 1.0 / 3.0, u"0.3333"}, Case{u"#0.####", 0.00005, u"0.0001"},
        Case{u"#0.####", 0.00004, u"0"}, Case{u"#0.####", -12.5, u"-12.5"},
        Case{u"#0.####", 99999.99999, u"100000"},
        // grouped
        Case{u"#,##0.00", 1234.5, u"1\u00a0234.50"}, Case{u"#,##0.00", 0.5, u"0.50"},
        Case{u"#,##0.00", 100, u"100.00"}, Case{u"#,##0.00", 999.995, u"1\u00a0000.00"},
        Case{u"#,##0.00", -1234567.125, u"-1\u00a0234\u00a0567.13"}, Case{u"#,###,##0", 0, u"0"},
        Case{u"#,###,##0", 999, u"999"}, Case{u"#,###,##0", 1000, u"1\u00a0000"},
        Case{u"#,###,##0", 1234567, u"1\u00a0234\u00a0567"},
        Case{u"#,###,##0", 1234567890, u"1\u00a0234\u00a0567\u00a0890"},
        Case{u"#,###,##0", -1234567, u"-1\u00a0234\u00a0567"}, Case{u"#,###,##0", 2.5, u"3"},
        Case{u"#,###,##0", -2.5, u"-3"}, Case{u"#,###,##0", 0.4, u"0"}, Case{u"###,###,##0 b", 0, u"0 b"},
        Case{u"###,###,##0 b", 512, u"512 b"}, Case{u"###,###,##0 b", 20000000, u"20\u00a0000\u00a0000 b"},
        // two-digit parts of times
        Case{u"00", 0, u"00"}, Case{u"00", 5, u"05"}, Case{u"00", 123, u"123"},
        // sections and quoted text
        Case{u"0.00;(0.00);zero", -1.5, u"(1.50)"}, Case{u"0.00;(0.00);zero", 0, u"zero"},
        Case{u"0.00;(0.00);zero", 2, u"2.00"}, Case{u"0 'szt'", 5, u"5 szt"}, Case{u"#.##", 0.5, u".5"}));

// Values far below the last decimal of every pattern the program uses: a
// positive one gives the zero of the pattern, a negative one the same zero
// without a sign (see NegativeThatRoundsToZeroHasNoSign).
INSTANTIATE_TEST_SUITE_P(
    TinyValues, NumberFormatTest,
    ::testing::Values(Case{u"0.##", 0.00001234, u"0"}, Case{u"0.##", -0.00001234, u"0"},
                      Case{u"0.00", 0.00001234, u"0.00"}, Case{u"0.00", -0.00001234, u"0.00"},
                      Case{u"0.#0", 0.00001234, u"0.00"}, Case{u"0.#0", -0.00001234, u"0.00"},
                      Case{u"#0.####", 0.00001234, u"0"}, Case{u"#0.####", -0.00001234, u"0"},
                      Case{u"#0.####", -0.00005, u"-0.0001"}, Case{u"#,##0.00", 0.00001234, u"0.00"},
                      Case{u"#,##0.00", -0.00001234, u"0.00"}, Case{u"#,###,##0", 0.00001234, u"0"},
                      Case{u"#,###,##0", -0.00001234, u"0"}, Case{u"###,###,##0 b", 0.00001234, u"0 b"},
                      Case{u"###,###,##0 b", -0.00001234, u"0 b"}, Case{u"00", 0.00001234, u"00"},
                      Case{u"00", -0.00001234, u"00"}, Case{u"0.00", 5e-324, u"0.00"},
                      Case{u"0.00", -5e-324, u"0.00"}));

// The section is chosen by the value before rounding: only an exact zero
// takes the zero section; an empty section falls back to the first one.
INSTANTIATE_TEST_SUITE_P(Sections, NumberFormatTest,
                         ::testing::Values(Case{u"#,##0.00;(#,##0.00);zero", 0.00001234, u"0.00"},
                                           Case{u"#,##0.00;(#,##0.00);zero", -0.00001234, u"(0.00)"},
                                           Case{u"#,##0.00;(#,##0.00);zero", 0.004, u"0.00"},
                                           Case{u"#,##0.00;(#,##0.00);zero", -0.004, u"(0.00)"},
                                           Case{u"#,##0.00;(#,##0.00);zero", 0.005, u"0.01"},
                                           Case{u"#,##0.00;(#,##0.00);zero", 5e-324, u"0.00"},
                                           Case{u"#,##0.00;(#,##0.00);zero", -5e-324, u"(0.00)"},
                                           Case{u"#,##0.00;(#,##0.00);zero", 0, u"zero"},
                                           Case{u"#,##0.00;(#,##0.00);zero", -0.0, u"zero"},
                                           Case{u"#,##0.00;(#,##0.00);zero", 1234.5, u"1\u00a0234.50"},
                                           Case{u"#,##0.00;(#,##0.00);zero", -1234.5, u"(1\u00a0234.50)"},
                                           Case{u"0.00;(0.00)", -0.00001234, u"(0.00)"},
                                           Case{u"0.00;(0.00)", 0, u"0.00"},
                                           Case{u"0.00;;zero", -1.5, u"-1.50"},
                                           Case{u"0.00;;zero", -0.00001234, u"0.00"},
                                           Case{u"0.00;;zero", 0, u"zero"}, Case{u"0.00;-0.00;", 0, u"0.00"},
                                           Case{u"#,##0.00;(#,##0.00);\"-\"", 0.0001, u"0.00"},
                                           Case{u"#,##0.00;(#,##0.00);\"-\"", 0, u"-"}));

// The platform writes "-0.00" here, which its own users report as a fault;
// the program keeps the unsigned zero on purpose.
TEST(NumberFormatSpecial, NegativeThatRoundsToZeroHasNoSign)
{
    // All of these round to zero at two decimals and are printed without a sign; -0.005 rounds
    // away from zero to -0.01 and keeps its sign.
    for (const double value : {-0.001, -0.004999, -0.00001234, -0.0})
        EXPECT_EQ(NumberFormat::format(value, u"0.00"), u"0.00"_s) << value;
    EXPECT_EQ(NumberFormat::format(-0.005, u"0.00"), u"-0.01"_s);
}

TEST(NumberFormatSpecial, NonFiniteAndEmptyPattern)
{
    // NaN and the infinities skip the pattern entirely and come out as the upper-case NAN and
    // -INF.
    EXPECT_EQ(NumberFormat::format(std::numeric_limits<double>::quiet_NaN(), u"0.00"), u"NAN"_s);
    EXPECT_EQ(NumberFormat::format(-std::numeric_limits<double>::infinity(), u"0.00"), u"-INF"_s);
    // An empty pattern gives the plain decimal form of the value.
    EXPECT_EQ(NumberFormat::format(2.5, u""), u"2.5"_s);
}

} // namespace
