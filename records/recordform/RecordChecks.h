#pragma once

#include <QList>
#include <QString>

namespace tv::records {

struct TZR_FODescription;
struct RecordInput;

// The checks the editor runs before anything reaches the database: required
// fields first, then number ranges, then texts the database could not store;
// the first that fails decides the message.
class RecordChecks final
{
public:
    enum class Result
    {
        Ok,
        Missing,
        OutOfRange,
        Unencodable
    };

    struct Outcome
    {
        Result result = Result::Ok;
        QList<int> missing; // field numbers to mark light red
        // Unencodable: where the refused character stands (a field 1..25 or
        // a memo 1..2, the other 0), its position in that text, and the
        // caption the user knows the place by.
        int refusedField = 0;
        int refusedMemo = 0;
        qsizetype refusedAt = -1;
        QString refusedCaption;
        QString refusedText;
    };

    RecordChecks() = delete;

    // Required: an empty text, or a date or date-time of 0; other kinds are
    // never missing. Range: a field whose input reports a range error.
    // Unencodable: a text that is stored (fields, memos) holding a character
    // Windows-1250 has no form for.
    static Outcome check(const TZR_FODescription& description, const RecordInput& input);
    // The OK box's text for a failed check; empty for Ok.
    static QString message(const Outcome& outcome);
    static QString message(Result result);
};

} // namespace tv::records
