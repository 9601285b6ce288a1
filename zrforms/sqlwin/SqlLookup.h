#pragma once

#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbHandles.h"
#include "db/FbTransaction.h"

#include <QString>

namespace tv::zrforms {

// What the SQL window runs: selects typed by an administrator, inside the
// host's connection, in a transaction that can only read, so that a
// statement typed here never changes the database.
class SqlLookup final
{
    Q_DISABLE_COPY_MOVE(SqlLookup)

public:
    explicit SqlLookup(db::DbHandle handle);

    db::BrowseDataset& dataset() { return m_dataset; }

    static QString tablesSql();
    // The user's own tables. Empty on success, otherwise the error's text.
    QString listTables();
    // Runs the statement; ":pdt1"/":pdt2" take the two day counts (0 when
    // the input is empty). Empty on success, otherwise the error's text.
    QString run(const QString& sql, double pdt1, double pdt2);

private:
    QString open(const QString& sql, double pdt1, double pdt2);

    db::FbConnection m_connection;
    db::FbTransaction m_transaction;
    db::BrowseDataset m_dataset;
};

} // namespace tv::zrforms
