#pragma once

#include <QString>
#include <QStringList>

namespace tv::db {
class FbConnection;
} // namespace tv::db

namespace tv::update {

// The main database's text columns that lists sort and filter by (names,
// groups, departments, symbols, dictionaries, users) compare in Polish
// dictionary order: Firebird's PXW_PLK collation of WIN1250. Databases
// created before it get the collation through a structure-update script.
class PolishCollation final
{
public:
    static const QString& collationName(); // "PXW_PLK"

    struct Column
    {
        QString table;
        QString column;
        int length = 0;
    };
    static const QList<Column>& columns();
    // The UPPER(...) expression indexes over those columns; their keys are
    // rebuilt after the change, or they would keep the old order.
    static const QStringList& indexes();

    // Whether a column of the list still compares by character code.
    // Throws db::FbError when the connection cannot answer.
    static bool isNeeded(db::FbConnection& connection);
    // "##"-separated steps for TFUpdateScript: one domain per length, each
    // table's columns moved onto them (the rows stay), each index rebuilt.
    static QStringList script();
};

} // namespace tv::update
