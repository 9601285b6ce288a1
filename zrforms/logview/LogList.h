#pragma once

#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbHandles.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "logview/LogStatement.h"

#include <QString>
#include <functional>

namespace tv::zrforms {

// The log viewer's rows inside the host's connection: the list in its own
// transaction, the delete in another.
class LogList final
{
    Q_DISABLE_COPY_MOVE(LogList)

public:
    // Handle 0 leaves the list without a connection: its first read fails.
    explicit LogList(db::DbHandle handle);

    db::BrowseDataset& dataset() { return m_dataset; }
    const LogStatement& lastStatement() const { return m_last; }

    // Re-reads the rows of the filter. Throws FbError; the list is then empty.
    void load(const LogFilter& filter);
    // Deletes the rows the filter shows. Empty on success, otherwise the
    // database's message (the delete was rolled back).
    QString deleteRows(const LogFilter& filter);

private:
    void bind(const LogStatement& statement, const std::function<void(const QString&, const QVariant&)>& set);

    db::FbConnection m_connection;
    db::FbTransaction m_listTransaction;
    db::FbTransaction m_deleteTransaction;
    db::BrowseDataset m_dataset;
    db::FbQuery m_delete;
    LogStatement m_last;
};

} // namespace tv::zrforms
