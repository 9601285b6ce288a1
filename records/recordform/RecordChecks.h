#pragma once

#include <QList>
#include <QString>

namespace tv::records {

struct TZR_FODescription;
struct RecordInput;

// The checks the editor runs before anything reaches the database: required
// fields first, then number ranges; the first that fails decides the message.
class RecordChecks final
{
public:
    enum class Result
    {
        Ok,
        Missing,
        OutOfRange
    };

    struct Outcome
    {
        Result result = Result::Ok;
        QList<int> missing; // field numbers to mark light red
    };

    RecordChecks() = delete;

    // Required: an empty text, or a date or date-time of 0; other kinds are
    // never missing. Range: a field whose input reports a range error.
    static Outcome check(const TZR_FODescription& description, const RecordInput& input);
    // The OK box's text for a failed check; empty for Ok.
    static QString message(Result result);
};

} // namespace tv::records
