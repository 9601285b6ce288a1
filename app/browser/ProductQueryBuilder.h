#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tv::db {
class BrowseDataset;
}

namespace tv::app {

// Values of the three filter boxes ("Grupa 1", "Grupa 2", "Dział"), already
// upper-cased; an empty value means the box is empty.
struct ProductFilterValues
{
    QString grupa1;
    QString grupa2;
    QString dzial;
};

// One query for the product list: its lines and the parameters by name.
struct ProductQuery
{
    QStringList lines;
    QList<QPair<QString, QString>> params;

    QString sql() const { return lines.join(QLatin1Char('\n')); }
};

// The product list's select statements. Values always travel as parameters;
// the order clause comes from the fixed table of the sort list.
class ProductQueryBuilder final
{
public:
    static constexpr int kSortCount = 8;

    // "order by ..." of a sort list index; empty for any other index.
    static QString orderClause(int sortIndex);
    // The list query: filter boxes, archive switch, sort order.
    static ProductQuery listQuery(const ProductFilterValues& filters, bool archived, int sortIndex);
    // The quick search by code: current products whose symbols or codes equal it.
    static ProductQuery quickSearchQuery(const QString& code, int sortIndex);

    // Closes the dataset and sets the statement and its parameters.
    static void apply(const ProductQuery& query, db::BrowseDataset& dataset);
};

} // namespace tv::app
