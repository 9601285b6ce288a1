#include "recordform/RecordChecks.h"

#include "recordform/RecordInput.h"
#include "recordform/TZR_FODescription.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::RecordChecks;
using tv::records::RecordInput;
using tv::records::TZR_FODescription;
using Result = RecordChecks::Result;

namespace {

// Field 1 text, 2 integer, 3 float, 4 date, 5 date-time, 6 list, 7 yes/no; all required.
void describe(TZR_FODescription& fo)
{
    const QStringList kinds{u"meString"_s,   u"meInteger"_s,    u"meFloat"_s, u"meDate"_s,
                            u"meDateTime"_s, u"meStringList"_s, u"meBool"_s};
    for (int i = 1; i <= kinds.size(); ++i) {
        fo.field(i).Column = u"c"_s + QString::number(i);
        fo.field(i).Kind = kinds.at(i - 1);
        fo.field(i).NotNull = true;
    }
    fo.FieldCount = quint8(kinds.size());
}

RecordInput filled()
{
    RecordInput in;
    in.field(1).text = u"x"_s;
    in.field(4).dateValue = 45000.0;
    in.field(5).dateValue = 45000.5;
    return in;
}

TEST(RecordChecks, FilledInputPasses)
{
    TZR_FODescription fo;
    describe(fo);
    const auto outcome = RecordChecks::check(fo, filled());
    EXPECT_EQ(outcome.result, Result::Ok);
    EXPECT_TRUE(outcome.missing.isEmpty());
    EXPECT_TRUE(RecordChecks::message(Result::Ok).isEmpty());
}

TEST(RecordChecks, OnlyEmptyTextsAndZeroDatesAreMissing)
{
    TZR_FODescription fo;
    describe(fo);
    RecordInput in; // everything zero or empty
    const auto outcome = RecordChecks::check(fo, in);
    EXPECT_EQ(outcome.result, Result::Missing);
    EXPECT_EQ(outcome.missing, (QList<int>{1, 4, 5}));
}

TEST(RecordChecks, BlanksCountAsText)
{
    TZR_FODescription fo;
    describe(fo);
    RecordInput in = filled();
    in.field(1).text = u"   "_s;
    EXPECT_EQ(RecordChecks::check(fo, in).result, Result::Ok);
}

TEST(RecordChecks, FieldsNotRequiredOrBeyondTheCountAreNotTested)
{
    TZR_FODescription fo;
    describe(fo);
    fo.field(1).NotNull = false;
    fo.FieldCount = 3;
    EXPECT_EQ(RecordChecks::check(fo, RecordInput{}).result, Result::Ok);
}

TEST(RecordChecks, RequiredCheckComesBeforeTheRangeCheck)
{
    TZR_FODescription fo;
    describe(fo);
    RecordInput in;
    in.field(2).rangeError = -1;
    const auto outcome = RecordChecks::check(fo, in);
    EXPECT_EQ(outcome.result, Result::Missing);
    EXPECT_EQ(RecordChecks::message(outcome.result), u"Oznaczone pola nie mogą być puste!  "_s);

    in = filled();
    in.field(2).rangeError = -1;
    const auto second = RecordChecks::check(fo, in);
    EXPECT_EQ(second.result, Result::OutOfRange);
    EXPECT_TRUE(second.missing.isEmpty());
    EXPECT_EQ(RecordChecks::message(second.result),
              u"Oznaczone pola numeryczne mają nieprawidłową wartość!  "_s);
}

TEST(RecordChecks, RangeErrorOfAnyShownFieldBlocks)
{
    TZR_FODescription fo;
    describe(fo);
    for (int i = 1; i <= fo.FieldCount; ++i)
        fo.field(i).NotNull = false;
    RecordInput in;
    in.field(3).rangeError = -1;
    EXPECT_EQ(RecordChecks::check(fo, in).result, Result::OutOfRange);
    in.field(3).rangeError = 0;
    in.field(9).rangeError = -1; // a hidden row
    EXPECT_EQ(RecordChecks::check(fo, in).result, Result::Ok);
}

} // namespace
