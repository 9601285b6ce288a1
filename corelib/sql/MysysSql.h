#pragma once

#include <QString>
#include <QtGlobal>
#include <initializer_list>

namespace tv::db {
class BrowseDataset;
class FbError;
class FbQuery;
} // namespace tv::db

namespace tv::sql {

// The one-statement SQL operations of Tmysys. Each works on the caller's
// query and keeps nothing between calls. Names of tables, columns and
// generators are pasted into the statement and must be plain identifiers
// (SqlIdentifier); a refused name counts as a database error of the
// operation. Values always travel as parameters.
//
// Most operations begin with the fresh start: roll back the query's
// transaction when active, start it, close the query, set the statement.
// Operations that answer with a flag or -1 swallow database errors after a
// rollback (the message stays in lastError()); ReadStringById and MaxId pass
// them on.
class MysysSql
{
public:
    MysysSql() = default;

    // "select  count(*) from " + table; -1 after an error.
    int Count(db::FbQuery& query, const QString& table);
    // The generator moved by step (0 reads it); -1 when no row or on an error.
    qint64 GenId(db::FbQuery& query, const QString& generator, qint64 step);
    // Second column of the row with that id; -1 when no row or on an error.
    int ReadIntById(db::FbQuery& query, int id, const QString& column, const QString& table);
    // Column of the row whose keyColumn equals id; empty when no row.
    // No fresh start: runs in the query's transaction, started when idle.
    QString ReadStringById(db::FbQuery& query, int id, const QString& keyColumn, const QString& column,
                           const QString& table);
    // Highest id, 0 on an empty table. No fresh start, as ReadStringById.
    int MaxId(db::FbQuery& query, const QString& table);
    // Committed; true also when no row had that id.
    bool DeleteById(db::FbQuery& query, int id, const QString& table);
    bool InsertTextNumber(db::FbQuery& query, int number, const QString& numberColumn,
                          const QString& textColumn, const QString& table, const QString& text);
    bool ExistsPair(db::FbQuery& query, int id, const QString& column2, const QString& column1,
                    const QString& table, int id2);
    bool ExistsKey(db::FbQuery& query, int id, const QString& column, const QString& table);
    bool UpdateByKey(db::FbQuery& query, int id, const QString& keyColumn, const QString& column,
                     const QString& table, const QString& text);
    bool UpdateById(db::FbQuery& query, int id, const QString& column, const QString& table,
                    const QString& text);

    // Moves to the row whose "ID" equals id with the controls held still.
    // Errors pass on; the controls are released on every way out.
    bool LocateId(db::BrowseDataset& dataset, qint64 id);
    // The common display formats of the library windows' datasets.
    void SetDataSetFormats(db::BrowseDataset& dataset);

    // Message of the last error an operation swallowed; empty after success.
    const QString& lastError() const { return m_lastError; }

private:
    // Checks the names, runs body, and on a database error rolls back and
    // answers onError.
    template <typename T, typename Body>
    T guarded(db::FbQuery& query, std::initializer_list<const QString*> names, T onError, Body&& body);
    void fail(db::FbQuery& query, const db::FbError& error);

    QString m_lastError;
};

} // namespace tv::sql
