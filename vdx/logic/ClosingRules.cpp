/*
 * Pure closing checks for the range and period pickers, with the Polish messages shown when a
 * check fails.
 */
#include "logic/ClosingRules.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

bool ClosingRules::yearRangeMayClose(int firstYear, int lastYear, bool all)
{
    return all || lastYear >= firstYear;
}

QString ClosingRules::reversedYearsText()
{
    return u"Rok początkowy większy od końcowego ! "_s;
}

bool ClosingRules::periodMayClose(int answer, double from, double to)
{
    // Any answer other than AnswerOk always closes; equal times pass, since only to < from blocks.
    return answer != AnswerOk || !(to < from);
}

QString ClosingRules::reversedPeriodText()
{
    return u"Czas Do mniejszy od czasu Od !"_s;
}

} // namespace tv::vdx
