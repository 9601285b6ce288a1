#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace tv::sql {

// One database as the information window lists it.
struct DatabaseSizeEntry
{
    QString name;     // the database name the connection was opened with
    qint64 bytes = 0; // allocated pages times page size
};

// Formats a number by a pattern such as "#,###,##0".
using NumberPatternFormatter = std::function<QString(double value, const QString& pattern)>;

// The program's number formatter (util::NumberFormat).
QString formatNumberPattern(double value, const QString& pattern);

// The HTML of "Informacje o bazach danych": one block for the main database,
// then the photo and the file database when they are in use.
QString databaseInfoHtml(const DatabaseSizeEntry& main, const std::optional<DatabaseSizeEntry>& photo,
                         const std::optional<DatabaseSizeEntry>& file,
                         const NumberPatternFormatter& format = formatNumberPattern);

} // namespace tv::sql
