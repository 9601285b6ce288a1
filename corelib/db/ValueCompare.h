#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace tv::db {

// Comparisons of cached field values, shared by the filter, locate and sort.

// Numbers compare as numbers (a text that reads as a number too), dates and
// times as such (a text in the fixed formats too), everything else as text.
// nullopt when either side is NULL.
std::optional<int> compareValues(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs);

// For sorting: NULL first, text in Polish alphabetical order.
int compareForSort(const QVariant& a, const QVariant& b);

// SQL LIKE: "%" any run of characters; "_" one character when underscoreAny.
// A non-null escape makes the character after it stand for itself.
bool likeMatch(QStringView text, QStringView pattern, Qt::CaseSensitivity cs, bool underscoreAny = true,
               QChar escape = QChar());

// A value as text for comparisons (dates in the fixed formats).
QString comparableText(const QVariant& value);

} // namespace tv::db
