#include "RecordChecks.h"

#include "RecordInput.h"
#include "TZR_FODescription.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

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

} // namespace

RecordChecks::Outcome RecordChecks::check(const TZR_FODescription& d, const RecordInput& input)
{
    Outcome outcome;
    const int count = qMin<int>(d.FieldCount, TZR_FODescription::MaxFields);
    for (int i = 1; i <= count; ++i) {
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
            break;
        }
    }
    return outcome;
}

QString RecordChecks::message(Result result)
{
    switch (result) {
    case Result::Missing:
        return u"Oznaczone pola nie mogą być puste!  "_s;
    case Result::OutOfRange:
        return u"Oznaczone pola numeryczne mają nieprawidłową wartość!  "_s;
    case Result::Ok:
        break;
    }
    return {};
}

} // namespace tv::records
