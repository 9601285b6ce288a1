#pragma once

#include <QString>
#include <QStringList>

namespace tv::schema {

// Splits an isql-style script into single statements: honours SET TERM,
// leaves terminators inside literals, quoted names and comments alone, and
// drops the client-side commands (SET TERM, SET SQL DIALECT, COMMIT) that
// the installer handles itself.
class SqlScript final
{
public:
    static QStringList split(const QString& script);
};

} // namespace tv::schema
