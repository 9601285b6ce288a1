/*
 * Turns one or two filter rows into a filter expression and a readable description. Text columns
 * compare upper-cased values with =, <> or LIKE with escaped wildcards, and number columns with a
 * clamped operator. The join list, the negation list and the join SQL share the same indices, so
 * parsuj and description pick matching pieces from them.
 */
#include "FilterParser.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {
constexpr QChar kEscape = u'\\';
// Index 0 is empty because join 0 ("Pomiń") adds no second row.
const QStringList kJoinSql = {QString(), u"and ("_s, u"and not ("_s, u"or ("_s, u"or not ("_s};

QString operatorText(const FilterColumns& columns, const FilterCondition& row)
{
    const QStringList& list = FilterParser::operators(columns.type(row.column));
    // An operator index outside the column type's list gives empty text.
    return row.operatorIndex >= 0 && row.operatorIndex < list.size() ? list.at(row.operatorIndex) : QString();
}
} // namespace

const QStringList& FilterParser::negations()
{
    static const QStringList list = {u" ="_s, u"<>"_s};
    return list;
}

const QStringList& FilterParser::joins()
{
    static const QStringList list = {u"Pomiń"_s, u"I "_s, u"I NIE"_s, u"Albo "_s, u"Albo NIE"_s};
    return list;
}

const QStringList& FilterParser::operators(const QString& type)
{
    static const QStringList text = {u"Równy"_s, u"Różny"_s, u"Zawiera"_s};
    static const QStringList number = {u"="_s, u">"_s, u"<"_s, u"<>"_s};
    // Every type other than "S", "I" and "F" alike, gets the number list.
    return type == u"S"_s ? text : number;
}

QString FilterParser::formatFloat(double value)
{
    // Two decimals first, then trailing zeros and the dot go: 2.50 gives "2.5", 10.00 gives "10",
    // and -0.001 gives "-0.00", then "-0", then "0".
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0"_s ? u"0"_s : text;
}

QString FilterParser::quoted(const QString& text)
{
    QString doubled = text;
    // O'Brien becomes 'O''Brien', so the quote cannot end the literal.
    doubled.replace(u'\'', u"''"_s);
    return u'\'' + doubled + u'\'';
}

QString FilterParser::condition(const FilterColumns& columns, const FilterCondition& row)
{
    // An out-of-range column index gives an empty column name.
    const QString column = columns.Columns.value(row.column);
    const QString type = columns.type(row.column);
    static const QStringList numberOps = {u"= "_s, u"> "_s, u"< "_s, u"<> "_s};
    if (type == u"S"_s) {
        // Both the column and the typed text are upper-cased, so text matching ignores case.
        const QString text = row.text.toUpper();
        QString out = u"upper("_s + column + u")"_s;
        switch (row.operatorIndex) {
        case 0:
            return out + u"= "_s + quoted(text);
        case 1:
            return out + u"<>"_s + quoted(text);
        // Any index other than 0 and 1 is treated as "Zawiera".
        default: {
            // Typed % and _ are text, not wildcards.
            if (!text.contains(u'%') && !text.contains(u'_') && !text.contains(kEscape))
                return out + u" LIKE "_s + quoted(u'%' + text + u'%');
            QString escaped;
            // "50%" becomes "50\%", giving LIKE '%50\%%' ESCAPE '\'.
            for (const QChar c : text) {
                if (c == u'%' || c == u'_' || c == kEscape)
                    escaped += kEscape;
                escaped += c;
            }
            return out + u" LIKE "_s + quoted(u'%' + escaped + u'%') + u" ESCAPE "_s +
                   quoted(QString(kEscape));
        }
        }
    }
    // Out-of-range indices are clamped, so 7 gives "<> " and -1 gives "= ".
    const QString op = numberOps.value(qBound(0, row.operatorIndex, 3));
    const QString number = type == u"I"_s ? QString::number(row.intValue) : formatFloat(row.floatValue);
    return column + op + number;
}

QString FilterParser::parsuj(const FilterColumns& columns, const FilterRequest& request)
{
    // Produces "(first) " or "Not ( first) ", then "and (second) " style text when a join from 1
    // to 4 is chosen.
    QString out = request.negated ? u"Not ( "_s : u"("_s;
    out += condition(columns, request.first) + u") "_s;
    if (request.join > 0 && request.join < kJoinSql.size())
        out += kJoinSql.at(request.join) + condition(columns, request.second) + u") "_s;
    return out;
}

QString FilterParser::describeRow(const FilterColumns& columns, const FilterCondition& row)
{
    // The row's typed text is shown for every column type, numbers included.
    return u" [ "_s + columns.caption(row.column) + u' ' + operatorText(columns, row) + u' ' + u'"' +
           row.text + u'"' + u" ]"_s;
}

QString FilterParser::description(const FilterColumns& columns, const FilterRequest& request)
{
    QString out = negations().at(request.negated ? 1 : 0) + describeRow(columns, request.first);
    if (request.join > 0 && request.join < joins().size())
        out += u"\n\r"_s + joins().at(request.join) + describeRow(columns, request.second);
    return out;
}

} // namespace tv::records
