#pragma once

#include <QString>

namespace tv::vdx {

// When the range and period pickers may close, and what they say when not.
class ClosingRules final
{
public:
    ClosingRules() = delete;

    // ddrok: a reversed range closes only with "Wszystko".
    static bool yearRangeMayClose(int firstYear, int lastYear, bool all);
    static QString reversedYearsText();

    // Period pickers: only an "OK" (answer 10) checks that the end is not
    // before the start; both are day counts.
    static bool periodMayClose(int answer, double from, double to);
    static QString reversedPeriodText();

    static constexpr int AnswerOk = 10;
};

} // namespace tv::vdx
