#pragma once

#include <QList>
#include <QStringList>

namespace tv::records {

// The columns a filter box may filter on, as parallel lists of up to
// kMaxColumns entries: dataset column, caption, type ("S" text, "I"
// integer, "F" float) and dictionary (0 none, 1..100 simple, above 100
// extended + 100).
struct FilterColumns
{
    static constexpr int kMaxColumns = 11;

    QStringList Columns;
    QStringList Captions;
    QStringList Types;
    QList<int> ColumnDictionaries;

    int count() const { return int(std::min<qsizetype>(Columns.size(), kMaxColumns)); }
    QString type(int i) const { return i >= 0 && i < Types.size() ? Types.at(i) : QStringLiteral("S"); }
    int dictionary(int i) const
    {
        return i >= 0 && i < ColumnDictionaries.size() ? ColumnDictionaries.at(i) : 0;
    }
    QString caption(int i) const { return i >= 0 && i < Captions.size() ? Captions.at(i) : QString(); }
};

} // namespace tv::records
