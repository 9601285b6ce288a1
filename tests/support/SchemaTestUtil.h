/*
 * Reads and writes a database in tests, each helper opening its own transaction on the given
 * connection so nothing stays open between calls. selectRows does the work, and selectNames and
 * selectValue reshape its rows. Every helper takes an optional bind callback that sets parameters
 * after the SQL is set and before it runs.
 */
#pragma once

#include "db/FbConnection.h"
#include "db/FbParam.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace tv::test {

// Runs a select in its own read-committed transaction and returns every
// row (or, for rows(), each first column as text, trimmed and upper-cased).
inline std::vector<std::vector<QVariant>> selectRows(db::FbConnection& connection, const QString& sql,
                                                     const std::function<void(db::FbQuery&)>& bind = {})
{
    db::FbTransaction transaction(connection);
    db::FbQuery query(connection, transaction);
    transaction.start();
    query.setSql(sql);
    // Parameters can be bound only once the SQL is set, so the callback runs between setSql and
    // exec.
    if (bind)
        bind(query);
    query.exec();
    std::vector<std::vector<QVariant>> out;
    // An empty result leaves out empty, and the transaction is still committed.
    while (!query.eof()) {
        out.push_back(query.row());
        query.next();
    }
    transaction.commit();
    return out;
}

inline QStringList selectNames(db::FbConnection& connection, const QString& sql,
                               const std::function<void(db::FbQuery&)>& bind = {})
{
    QStringList names;
    for (const auto& row : selectRows(connection, sql, bind))
        names.append(row.at(0).toString().trimmed().toUpper());
    return names;
}

inline QVariant selectValue(db::FbConnection& connection, const QString& sql,
                            const std::function<void(db::FbQuery&)>& bind = {})
{
    const auto rows = selectRows(connection, sql, bind);
    // No rows gives a null QVariant, so a test can tell a missing row from a row holding zero or
    // empty text. Only the first column of the first row is used.
    return rows.empty() ? QVariant() : rows.front().at(0);
}

// Runs one statement in its own committed transaction.
inline void execCommitted(db::FbConnection& connection, const QString& sql,
                          const std::function<void(db::FbQuery&)>& bind = {})
{
    db::FbTransaction transaction(connection);
    db::FbQuery query(connection, transaction);
    query.runFresh(sql, bind);
}

} // namespace tv::test
