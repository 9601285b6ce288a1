/*
 * Builds the editor's insert and update SQL as two lines each, joined with a newline: field
 * columns in number order, then the used memo, extra (insert only) and picture-list columns. Every
 * table and column name passes SqlIdentifier::require, and placeholders carry the column's name,
 * so RecordParams must use the same names.
 */
#include "RecordStatements.h"

#include "TZR_FODescription.h"
#include "sql/SqlIdentifier.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

const QString& name(const QString& identifier)
{
    return sql::SqlIdentifier::require(identifier);
}

// Memo, extra and picture-list columns in their statement order.
QStringList optionalColumns(const TZR_FODescription& d, bool withExtra)
{
    QStringList columns;
    if (d.Memo1Used)
        columns << name(d.Memo1Column);
    if (d.Memo2Used)
        columns << name(d.Memo2Column);
    if (withExtra && d.ExtraColumnUsed)
        columns << name(d.ExtraColumn);
    if (d.Combo1Used)
        columns << name(d.Combo1Column);
    if (d.Combo2Used)
        columns << name(d.Combo2Column);
    return columns;
}

void requireFieldCount(const TZR_FODescription& d)
{
    // A count outside 1..MaxFields throws AppError before any SQL is built.
    if (d.FieldCount < 1 || d.FieldCount > TZR_FODescription::MaxFields)
        throw util::AppError(u"Opis rekordu ma nieprawidłową liczbę pól: "_s + QString::number(d.FieldCount));
}

} // namespace

QStringList RecordStatements::insertLines(const TZR_FODescription& d)
{
    requireFieldCount(d);
    // Field 1 opens both lists with its Column whatever its kind, so the loop starts at 2.
    const QString& first = name(d.field(1).Column);
    QString columns = u"insert into "_s + name(d.Table) + u" ( "_s + first;
    QString values = u"VALUES ( :"_s + first;
    for (int i = 2; i <= d.FieldCount; ++i) {
        const TZR_FOField& f = d.field(i);
        // A reference field stores under RefIdColumn alone; a user field adds two columns, its
        // text column and its user id column.
        if (f.RefIdField) {
            columns += u", "_s + name(f.RefIdColumn);
            values += u", :"_s + f.RefIdColumn;
        } else if (f.UserField) {
            columns += u", "_s + name(f.Column) + u',' + name(f.UserIdColumn);
            values += u", :"_s + f.Column + u", :"_s + f.UserIdColumn;
        } else {
            columns += u", "_s + name(f.Column);
            values += u", :"_s + f.Column;
        }
    }
    for (const QString& column : optionalColumns(d, true)) {
        columns += u", "_s + column;
        values += u", :"_s + column;
    }
    // The description's tails go just before the closing parentheses, e.g. fields A and B of table
    // T give insert into T ( A, B tail ) and VALUES ( :A, :B tail ).
    columns += u' ' + d.InsertColumnsTail + u" )"_s;
    values += u' ' + d.InsertValuesTail + u" )"_s;
    return {columns, values};
}

QStringList RecordStatements::updateLines(const TZR_FODescription& d)
{
    requireFieldCount(d);
    const QString& first = name(d.field(1).Column);
    QString set = u"update "_s + name(d.Table) + u" set "_s + first + u" = :"_s + first;
    for (int i = 2; i <= d.FieldCount; ++i) {
        const TZR_FOField& f = d.field(i);
        if (f.RefIdField) {
            set += u", "_s + name(f.RefIdColumn) + u" = :"_s + f.RefIdColumn;
        } else if (f.UserField) {
            set += u", "_s + name(f.Column) + u" = :"_s + f.Column + u", "_s + name(f.UserIdColumn) +
                   u" = :"_s + f.UserIdColumn;
        } else {
            set += u", "_s + name(f.Column) + u" = :"_s + f.Column;
        }
    }
    for (const QString& column : optionalColumns(d, false))
        set += u", "_s + column + u"= :"_s + column;
    // The WHERE line binds :id, which RecordParams::forUpdate supplies.
    return {set, u"WHERE id = :id"_s};
}

QString RecordStatements::join(const QStringList& lines)
{
    return lines.join(u'\n');
}

} // namespace tv::records
