#pragma once

#include "FilterColumns.h"

#include <QString>
#include <QStringList>

namespace tv::records {

// One condition row of the filter box: the column, the operator's position
// in its list and the value as typed and as a number.
struct FilterCondition
{
    int column = 0;
    int operatorIndex = 0;
    QString text;
    qint32 intValue = 0;
    double floatValue = 0.0;
};

// The whole box: negation, first row, join and second row.
struct FilterRequest
{
    bool negated = false; // negation list on "<>"
    FilterCondition first;
    int join = 0; // 0 "Pomiń", 1 "I ", 2 "I NIE", 3 "Albo ", 4 "Albo NIE"
    FilterCondition second;
};

// Builds the filter box's expression and its readable description. Typed
// text only ever lands inside a quoted literal: quotes are doubled and, in
// "Zawiera", the LIKE wildcards are escaped, so it matches as plain text.
class FilterParser
{
public:
    static const QStringList& negations();
    static const QStringList& joins();
    // "Równy", "Różny", "Zawiera" for "S"; "=", ">", "<", "<>" otherwise.
    static const QStringList& operators(const QString& type);

    static QString parsuj(const FilterColumns& columns, const FilterRequest& request);
    static QString description(const FilterColumns& columns, const FilterRequest& request);

    // A float as "0.##": at most two decimals, no trailing zeros.
    static QString formatFloat(double value);
    // 'text' with quotes doubled.
    static QString quoted(const QString& text);

private:
    static QString condition(const FilterColumns& columns, const FilterCondition& row);
    static QString describeRow(const FilterColumns& columns, const FilterCondition& row);
};

} // namespace tv::records
