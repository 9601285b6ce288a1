/*
 * Tests RecordChecks::check, which walks the first FieldCount fields of a TZR_FODescription
 * together with a RecordInput and reports one kind of problem with its details. The order is
 * fixed: missing required values first, then range errors, then characters Windows-1250 cannot
 * hold. message turns each result into user text. describe builds seven required fields of
 * different kinds and filled gives the least input that passes, so each test changes one thing
 * from that baseline.
 */
#include "recordform/RecordChecks.h"

#include "recordform/RecordInput.h"
#include "recordform/TZR_FODescription.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using tv::records::RecordChecks;
using tv::records::RecordInput;
using tv::records::TZR_FODescription;
using Result = RecordChecks::Result;

namespace {

// Field 1 text, 2 integer, 3 float, 4 date, 5 date-time, 6 list, 7 yes/no; all required.
void describe(TZR_FODescription& fo)
{
    // Column names c1..c7 come from the field numbers; the caption-less case below expects c1.
    const QStringList kinds{u"meString"_s,   u"meInteger"_s,    u"meFloat"_s, u"meDate"_s,
                            u"meDateTime"_s, u"meStringList"_s, u"meBool"_s};
    for (int i = 1; i <= kinds.size(); ++i) {
        fo.field(i).Column = u"c"_s + QString::number(i);
        fo.field(i).Kind = kinds.at(i - 1);
        fo.field(i).NotNull = true;
    }
    // FieldCount becomes 7, so fields 8 to 25 are never checked.
    fo.FieldCount = quint8(kinds.size());
}

RecordInput filled()
{
    RecordInput in;
    in.field(1).text = u"x"_s;
    // Dates are day counts and 0.0 counts as empty, so fields 4 and 5 need non-zero values; the
    // number, list and yes/no fields pass even at zero.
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
    // Only text field 1 and date fields 4 and 5 are missing. Integer, float, list and yes/no
    // fields left at zero or empty count as filled.
    EXPECT_EQ(outcome.missing, (QList<int>{1, 4, 5}));
}

TEST(RecordChecks, BlanksCountAsText)
{
    TZR_FODescription fo;
    describe(fo);
    RecordInput in = filled();
    // Three blanks are not trimmed away before the required check, so they satisfy it.
    in.field(1).text = u"   "_s;
    EXPECT_EQ(RecordChecks::check(fo, in).result, Result::Ok);
}

TEST(RecordChecks, FieldsNotRequiredOrBeyondTheCountAreNotTested)
{
    TZR_FODescription fo;
    describe(fo);
    fo.field(1).NotNull = false;
    // Fields 4 and 5 now lie beyond the count and field 1 is optional, so completely empty input
    // passes.
    fo.FieldCount = 3;
    EXPECT_EQ(RecordChecks::check(fo, RecordInput{}).result, Result::Ok);
}

TEST(RecordChecks, RequiredCheckComesBeforeTheRangeCheck)
{
    TZR_FODescription fo;
    describe(fo);
    RecordInput in;
    // rangeError -1 marks the value as out of range; here it stays hidden behind the missing
    // fields.
    in.field(2).rangeError = -1;
    const auto outcome = RecordChecks::check(fo, in);
    EXPECT_EQ(outcome.result, Result::Missing);
    // The message ends with two blanks, and it is compared exactly.
    EXPECT_EQ(RecordChecks::message(outcome.result), u"Oznaczone pola nie mogą być puste!  "_s);

    in = filled();
    // Once nothing is missing, the range error shows and missing stays empty.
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
    // Field 9 lies beyond FieldCount 7, so its range error is ignored.
    in.field(9).rangeError = -1; // a hidden row
    EXPECT_EQ(RecordChecks::check(fo, in).result, Result::Ok);
}

// Where a character Windows-1250 cannot hold is looked for, and how the place is named.
struct RefusedCase
{
    const char* what;
    // Changes the description or the input away from the describe and filled baseline for this
    // case.
    void (*arrange)(TZR_FODescription&, RecordInput&);
    Result result;
    // field and memo name the refused place by number, and each is 0 when the place is not of that
    // kind or nothing is refused.
    int field;
    int memo;
    // The expected caption, without the trailing blanks the test adds; it is checked only for an
    // Unencodable result.
    QString caption;
};

// A character outside the Basic Multilingual Plane, so it takes two UTF-16 units, which is why the
// test reads two units from refusedAt.
const QString Emoji = u"\U0001F600"_s;

// Lets gtest print a case by its description instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.what;
}

class RefusedText : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedText, NamesThePlaceByItsCaption)
{
    const RefusedCase& c = GetParam();
    TZR_FODescription fo;
    describe(fo);
    for (int i = 1; i <= fo.FieldCount; ++i)
        fo.field(i).Caption = u"Pole "_s + QString::number(i) + u"  "_s;
    RecordInput in = filled();
    c.arrange(fo, in);
    const auto outcome = RecordChecks::check(fo, in);
    EXPECT_EQ(outcome.result, c.result) << c.what;
    EXPECT_EQ(outcome.refusedField, c.field) << c.what;
    EXPECT_EQ(outcome.refusedMemo, c.memo) << c.what;
    if (c.result != Result::Unencodable)
        return;
    EXPECT_EQ(outcome.refusedCaption, c.caption) << c.what;
    // refusedAt is a UTF-16 index into refusedText, and the two units from there must be the whole
    // emoji, not half of it.
    EXPECT_EQ(outcome.refusedText.mid(outcome.refusedAt, 2), Emoji) << c.what;
    const QString message = RecordChecks::message(outcome);
    EXPECT_TRUE(message.startsWith(u"Pole \""_s + c.caption + u"\" zawiera znak"_s)) << message.toStdString();
    // The message shows the character itself followed by its code point in U+ form.
    EXPECT_TRUE(message.contains(Emoji + u" (U+1F600)"_s)) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    RecordChecks, RefusedText,
    ::testing::Values(RefusedCase{"text field",
                                  [](TZR_FODescription&, RecordInput& in) {
                                      in.field(1).text = u"ab"_s + Emoji;
                                  },
                                  Result::Unencodable, 1, 0, u"Pole 1"_s},
                      RefusedCase{"list stored as text",
                                  [](TZR_FODescription&, RecordInput& in) { in.field(6).text = Emoji; },
                                  Result::Unencodable, 6, 0, u"Pole 6"_s},
                      RefusedCase{"list stored by position",
                                  [](TZR_FODescription& fo, RecordInput& in) {
                                      // With ListByIndex the position is stored rather than the
                                      // text, so the text is not checked for encoding.
                                      fo.field(6).ListByIndex = true;
                                      in.field(6).text = Emoji;
                                  },
                                  Result::Ok,
                                  0,
                                  0,
                                  {}},
                      RefusedCase{"dictionary stored by id",
                                  [](TZR_FODescription& fo, RecordInput& in) {
                                      fo.field(1).Dictionary = 3;
                                      // DictionaryById stores the id rather than the shown text,
                                      // so that text is not checked.
                                      fo.field(1).DictionaryById = true;
                                      in.field(1).text = Emoji;
                                  },
                                  Result::Ok,
                                  0,
                                  0,
                                  {}},
                      RefusedCase{"field without a caption is named by its column",
                                  [](TZR_FODescription& fo, RecordInput& in) {
                                      // Without a caption, the field is named by its column, c1.
                                      fo.field(1).Caption.clear();
                                      in.field(1).text = Emoji;
                                  },
                                  Result::Unencodable, 1, 0, u"c1"_s},
                      RefusedCase{"second memo",
                                  [](TZR_FODescription& fo, RecordInput& in) {
                                      fo.Memo2Used = true;
                                      fo.Memo2Column = u"uwagi"_s;
                                      fo.Memo2Caption = u"Uwagi"_s;
                                      // The emoji sits on the second line of memo 2, which is
                                      // named by Memo2Caption, and refusedField stays 0.
                                      in.memo2 = u"linia\n"_s + Emoji;
                                  },
                                  Result::Unencodable, 0, 2, u"Uwagi"_s},
                      RefusedCase{"memo not used",
                                  [](TZR_FODescription&, RecordInput& in) { in.memo1 = Emoji; },
                                  Result::Ok,
                                  0,
                                  0,
                                  {}},
                      RefusedCase{"a field beyond the count",
                                  [](TZR_FODescription&, RecordInput& in) { in.field(12).text = Emoji; },
                                  Result::Ok,
                                  0,
                                  0,
                                  {}},
                      RefusedCase{"range comes first",
                                  [](TZR_FODescription&, RecordInput& in) {
                                      // The range error wins even though field 1 holds the emoji,
                                      // so the encoding check never reports.
                                      in.field(1).text = Emoji;
                                      in.field(2).rangeError = -1;
                                  },
                                  Result::OutOfRange,
                                  0,
                                  0,
                                  {}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::to_string(info.index); });

} // namespace
