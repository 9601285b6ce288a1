#pragma once

#include <QString>
#include <QStringList>

namespace tv::records {

struct TZR_FODescription;

// The insert and update statements of the record editor, two lines each,
// built from the description. Every table and column name must be a plain
// identifier (the descriptions come from program constants); anything else
// throws db::FbError, a wrong field count util::AppError, before a statement
// exists. Values never enter the text: each column is bound as the
// parameter of the same name.
class RecordStatements final
{
public:
    RecordStatements() = delete;

    // "insert into <table> ( <columns> <tail> )" and "VALUES ( :<columns> <tail> )".
    static QStringList insertLines(const TZR_FODescription& description);
    // "update <table> set <column> = :<column>, ..." and "WHERE id = :id".
    static QStringList updateLines(const TZR_FODescription& description);
    // The lines as one statement.
    static QString join(const QStringList& lines);
};

} // namespace tv::records
