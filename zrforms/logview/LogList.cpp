/*
 * Runs the log viewer's reads and deletes over one connection adopted from the host's handle. The
 * browse dataset works in the list transaction and the delete query in its own transaction, so a
 * delete does not touch the list's open read. load closes the old list, builds the filter's
 * statement, binds its parameters and opens it; deleteRows runs the matching delete and reports an
 * AppError as text.
 */
#include "logview/LogList.h"

#include "db/FbError.h"

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
// A viewer left open does not hold its snapshot for ever.
constexpr int kIdleRollbackMs = 5 * 60 * 1000;
} // namespace

// Members are built in declaration order, so m_connection exists before the transactions and
// queries that receive it.
LogList::LogList(db::DbHandle handle)
    : m_listTransaction(m_connection), m_deleteTransaction(m_connection),
      m_dataset(m_connection, m_listTransaction), m_delete(m_connection, m_deleteTransaction)
{
    if (handle != 0)
        m_connection.adopt(handle);
    // 5*60*1000 = 300000 ms, so an idle list transaction is rolled back after five minutes.
    m_listTransaction.setRollbackOnTimeout(kIdleRollbackMs);
    m_dataset.setDisplayFormat(u"CZAS"_s, u"dd.MM.yyyy    HH:mm"_s);
}

void LogList::bind(const LogStatement& statement,
                   const std::function<void(const QString&, const QVariant&)>& set)
{
    for (const auto& [name, value] : statement.params)
        set(name, value);
}

void LogList::load(const LogFilter& filter)
{
    // Committing the old list transaction means the reopened list starts in a new one.
    if (m_listTransaction.isActive())
        m_listTransaction.commit();
    m_dataset.close();
    // m_last is stored before the connection check, so lastStatement() follows the filter even
    // when load throws.
    m_last = LogStatement::list(filter);
    if (!m_connection.isConnected())
        throw db::FbError::notConnected();
    m_dataset.setSql(m_last.sql);
    bind(m_last,
         [this](const QString& name, const QVariant& value) { m_dataset.param(name).setValue(value); });
    m_dataset.open();
}

QString LogList::deleteRows(const LogFilter& filter)
{
    const LogStatement statement = LogStatement::remove(filter);
    try {
        if (!m_connection.isConnected())
            throw db::FbError::notConnected();
        m_delete.runFresh(statement.sql, [&](db::FbQuery& q) {
            bind(statement,
                 [&q](const QString& name, const QVariant& value) { q.param(name).setValue(value); });
        });
        return {};
    } catch (const util::AppError& e) {
        // The detail, when there is one, goes on a second line under the message.
        return e.detail().isEmpty() ? e.message() : e.message() + u"\n"_s + e.detail();
    }
}

} // namespace tv::zrforms
