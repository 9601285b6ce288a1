#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace tv::records {

struct TZR_FODescription;
struct RecordInput;

// The parameter values of the editor's statements, named as their columns.
class RecordParams final
{
public:
    using Values = QList<std::pair<QString, QVariant>>;

    RecordParams() = delete;

    // Fields 1..FieldCount, then memos and picture lists; ExtraColumn := parentId.
    static Values forInsert(const TZR_FODescription& description, const RecordInput& input, int parentId);
    // As for insert without the extra column, then id := id.
    static Values forUpdate(const TZR_FODescription& description, const RecordInput& input, int id);
};

} // namespace tv::records
