/*
 * Runs the SQL window's statements for TZR_DLL_EdytorSQL on the host's connection, inside a
 * read-only transaction, through one shared browse dataset. Each query first closes the previous
 * result, then checks the connection, sets the SQL, binds the optional date parameters and opens.
 * Every util::AppError is turned into returned text rather than thrown, and the transaction is
 * rolled back first.
 */
#include "sqlwin/SqlLookup.h"

#include "db/FbError.h"
#include "util/DayCount.h"

namespace tv::zrforms {

using namespace Qt::StringLiterals;

namespace {
db::FbTransactionOptions readOnly()
{
    db::FbTransactionOptions options;
    options.readOnly = true;
    return options;
}

// Five minutes: 5 * 60 * 1000 = 300000 ms.
constexpr int kIdleRollbackMs = 5 * 60 * 1000;
} // namespace

// The members are built in declaration order: connection, then transaction, then dataset. This
// keeps the references handed on here valid.
SqlLookup::SqlLookup(db::DbHandle handle)
    : m_transaction(m_connection, readOnly()), m_dataset(m_connection, m_transaction)
{
    // Handle 0 leaves the window without a connection: its first query fails.
    if (handle != 0)
        m_connection.adopt(handle);
    m_transaction.setRollbackOnTimeout(kIdleRollbackMs);
    db::DisplayFormats formats;
    formats.dateTime = u"dd.MM.yyyy HH:mm:ss"_s;
    m_dataset.setDisplayFormats(formats);
}

QString SqlLookup::tablesSql()
{
    return u"SELECT RDB$RELATION_NAME FROM RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 "_s;
}

QString SqlLookup::listTables()
{
    return open(tablesSql(), 0, 0);
}

QString SqlLookup::run(const QString& sql, double pdt1, double pdt2)
{
    return open(sql, pdt1, pdt2);
}

QString SqlLookup::open(const QString& sql, double pdt1, double pdt2)
{
    // Closing first means a failed query leaves the grid empty, not showing the previous result.
    m_dataset.close();
    try {
        if (!m_connection.isConnected())
            throw db::FbError::notConnected();
        m_dataset.setSql(sql);
        // Each parameter is bound only when the statement names it, in any letter case.
        if (sql.contains(u":pdt1"_s, Qt::CaseInsensitive))
            m_dataset.param(u"pdt1"_s).setDateTime(util::DayCount::toDateTime(pdt1));
        if (sql.contains(u":pdt2"_s, Qt::CaseInsensitive))
            m_dataset.param(u"pdt2"_s).setDateTime(util::DayCount::toDateTime(pdt2));
        m_dataset.open();
        return {};
    } catch (const util::AppError& e) {
        // The rollback lets the next query start from a clean transaction. Its own error is
        // swallowed so that the first error is the one reported.
        if (m_transaction.isActive()) {
            try {
                m_transaction.rollback();
            } catch (const util::AppError&) {
            }
        }
        m_dataset.close();
        // The detail, when there is one, goes on a second line under the message.
        return e.detail().isEmpty() ? e.message() : e.message() + u"\n"_s + e.detail();
    }
}

} // namespace tv::zrforms
