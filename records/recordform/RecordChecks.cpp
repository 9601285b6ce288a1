/*
 * Validates an editor's input against its record description before saving, in three passes over
 * fields 1 to the clamped field count: required fields, then range errors, then unencodable stored
 * text. The first failing pass sets the Outcome's result and stops. Only the unencodable pass also
 * records the place, caption and text, which message(Outcome) needs to build its text.
 */
#include "RecordChecks.h"

#include "RecordInput.h"
#include "TZR_FODescription.h"
#include "text/Win1250.h"

#include <array>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

// Only strings and dates can be missing; a date's day count of exactly 0 counts as empty, so other
// kinds never fail the required check.
bool isMissing(const TZR_FOField& f, const RecordFieldInput& in)
{
    switch (f.kind()) {
    case meString:
        return in.text.isEmpty();
    case meDate:
    case meDateTime:
        return in.dateValue == 0.0;
    default:
        return false;
    }
}

// Whether the field's shown text is what the statement stores (as RecordParams binds it).
bool storesText(const TZR_FOField& f)
{
    switch (f.kind()) {
    case meString:
        // Dictionary fields stored by id and reference fields bind ids rather than text, and
        // index-bound lists bind an index, so their shown text is skipped.
        return !(f.Dictionary != 0 && f.DictionaryById) && !f.RefIdField;
    case meStringList:
        return !f.ListByIndex;
    default:
        return false;
    }
}

// The name a user reads beside the input; the column only when there is none.
QString shownName(const QString& caption, const QString& column)
{
    const QString trimmed = caption.trimmed();
    return trimmed.isEmpty() ? column : trimmed;
}

// Fields are scanned in number order, then memo 1 and memo 2 when used; the first unencodable
// character found fills the outcome and ends the search.
void findUnencodable(const TZR_FODescription& d, const RecordInput& input, int count,
                     RecordChecks::Outcome& outcome)
{
    for (int i = 1; i <= count; ++i) {
        const TZR_FOField& f = d.field(i);
        const QString& value = input.field(i).text;
        if (!storesText(f))
            continue;
        if (const qsizetype at = text::firstUnencodable(value); at >= 0) {
            outcome = {RecordChecks::Result::Unencodable, {},   i, 0, at,
                       shownName(f.Caption, f.Column),    value};
            return;
        }
    }
    const std::array<bool, 2> used{d.Memo1Used, d.Memo2Used};
    const std::array<const QString*, 2> memos{&input.memo1, &input.memo2};
    const std::array<QString, 2> captions{shownName(d.Memo1Caption, d.Memo1Column),
                                          shownName(d.Memo2Caption, d.Memo2Column)};
    for (int m = 0; m < 2; ++m) {
        if (!used.at(m))
            continue;
        if (const qsizetype at = text::firstUnencodable(*memos.at(m)); at >= 0) {
            outcome = {RecordChecks::Result::Unencodable, {}, 0, m + 1, at, captions.at(m), *memos.at(m)};
            return;
        }
    }
}

} // namespace

RecordChecks::Outcome RecordChecks::check(const TZR_FODescription& d, const RecordInput& input)
{
    Outcome outcome;
    // The loop never passes MaxFields, so a larger FieldCount is cut to MaxFields and field(i)
    // stays within the input's array.
    const int count = qMin<int>(d.FieldCount, TZR_FODescription::MaxFields);
    for (int i = 1; i <= count; ++i) {
        // Every missing field is collected, not just the first, so the editor can mark them all.
        if (d.field(i).NotNull && isMissing(d.field(i), input.field(i)))
            outcome.missing.append(i);
    }
    if (!outcome.missing.isEmpty()) {
        outcome.result = Result::Missing;
        return outcome;
    }
    for (int i = 1; i <= count; ++i) {
        if (input.field(i).rangeError != 0) {
            outcome.result = Result::OutOfRange;
            return outcome;
        }
    }
    findUnencodable(d, input, count, outcome);
    return outcome;
}

QString RecordChecks::message(const Outcome& outcome)
{
    if (outcome.result == Result::Unencodable)
        return text::unencodableMessage(outcome.refusedCaption, outcome.refusedText);
    return message(outcome.result);
}

QString RecordChecks::message(Result result)
{
    switch (result) {
    case Result::Missing:
        return u"Oznaczone pola nie mogą być puste!  "_s;
    case Result::OutOfRange:
        return u"Oznaczone pola numeryczne mają nieprawidłową wartość!  "_s;
    case Result::Unencodable: // needs the place: message(Outcome)
    case Result::Ok:
        break;
    }
    return {};
}

} // namespace tv::records
