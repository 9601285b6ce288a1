#pragma once

#include <QString>
#include <QStringList>

namespace tv::db {

// A statement with its ":name" parameters turned into "?" markers, in order.
// A name may appear more than once; a "?" already in the text has an empty name.
struct ParsedSql
{
    QString sql;
    QStringList names;
};

// Leaves literals, quoted identifiers and comments untouched.
ParsedSql parseSqlParams(const QString& sql);

} // namespace tv::db
