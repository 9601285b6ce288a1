#pragma once

#include <QString>
#include <QStringList>

namespace tv::db {

// A statement with its ":name" parameters replaced by "?" markers. names
// holds one entry per marker in order (empty for a "?" written as such).
struct FbParsedSql
{
    QString sql;
    QStringList names;
};

// Finds ":name" outside string literals, quoted names and comments.
FbParsedSql parseNamedParams(const QString& sql);

// True for statements whose text holds procedure language (CREATE, ALTER,
// RECREATE, EXECUTE BLOCK), where ":name" is a variable, not a parameter.
bool holdsProcedureLanguage(const QString& sql);

} // namespace tv::db
