/*
 * Saves the editor's input through one query, each attempt in a fresh transaction after
 * reconnecting a lost or closed connection. Insert builds the statement, binds the RecordParams
 * values, reads back the new row's id within the same transaction and commits. A failed commit
 * keeps that id pending, so the next insert first checks for the row and updates it instead. Any
 * AppError becomes a not-saved Outcome with the error text and whether the connection was lost.
 */
#include "RecordSaver.h"

#include "RecordParams.h"
#include "RecordStatements.h"
#include "TZR_FODescription.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/SqlIdentifier.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

void bindValues(db::FbQuery& query, const RecordParams::Values& values)
{
    for (const auto& [name, value] : values)
        query.param(name).setValue(value);
}

} // namespace

RecordSaver::RecordSaver(db::FbQuery& query) : m_query(query) {}

RecordSaver::Outcome RecordSaver::insert(const TZR_FODescription& d, const RecordInput& input, int parentId)
{
    int id = 0;
    try {
        // Built before anything touches the database, so a bad description fails here and is
        // reported like any other refusal.
        const QString sql = RecordStatements::join(RecordStatements::insertLines(d));
        restoreConnection();
        if (m_pendingId != 0) {
            const int pending = m_pendingId;
            // The lookup commits its own read; if the row is there the earlier commit landed, so
            // the input is written over it by update.
            if (rowExists(d.Table, pending)) {
                const Outcome outcome = runUpdate(d, input, pending);
                // The pending id is kept while the update fails, so the next attempt looks again.
                if (outcome.saved)
                    m_pendingId = 0;
                return outcome;
            }
            // No row means the earlier commit was lost, so a plain insert follows.
            m_pendingId = 0;
        }
        m_query.beginFresh(sql);
        bindValues(m_query, RecordParams::forInsert(d, input, parentId));
        m_query.exec();
        // The id must be read before commit, while this transaction's own rows can still be told
        // apart.
        id = ownNewId(d.Table);
    } catch (const util::AppError& e) {
        rollbackQuietly();
        return failed(e);
    }
    try {
        m_query.transaction().commit();
    } catch (const db::FbError& e) {
        // The row may be stored or not; the next attempt looks before inserting.
        m_pendingId = id;
        rollbackQuietly();
        return failed(e);
    }
    return {true, id, {}, false};
}

RecordSaver::Outcome RecordSaver::update(const TZR_FODescription& d, const RecordInput& input, int id)
{
    try {
        restoreConnection();
        return runUpdate(d, input, id);
    } catch (const util::AppError& e) {
        return failed(e);
    }
}

RecordSaver::Outcome RecordSaver::runUpdate(const TZR_FODescription& d, const RecordInput& input, int id)
{
    const QString sql = RecordStatements::join(RecordStatements::updateLines(d));
    m_query.runFresh(sql, [&](db::FbQuery& q) { bindValues(q, RecordParams::forUpdate(d, input, id)); });
    // No affected row means the record no longer exists; this is reported as unsaved with the id
    // kept.
    if (m_query.rowsAffected() == 0)
        return {false, id,
                u"Rekord o identyfikatorze "_s + QString::number(id) + u" nie istnieje już w bazie danych."_s,
                false};
    return {true, id, {}, false};
}

QString RecordSaver::message(const Outcome& outcome)
{
    if (outcome.connectionLost)
        return u"Utracono połączenie z bazą danych. Rekord nie został zapisany; wpisane dane pozostają w "
               u"oknie, "
               u"naciśnij OK, aby zapisać je ponownie.\n\n"_s +
               outcome.error;
    return u"Baza danych nie przyjęła zapisu rekordu:\n\n"_s + outcome.error;
}

void RecordSaver::restoreConnection()
{
    db::FbConnection& connection = m_query.connection();
    if (connection.isLost() || !connection.isConnected())
        connection.reconnect();
}

bool RecordSaver::rowExists(const QString& table, int id)
{
    m_query.beginFresh(u"select count(*) from "_s + sql::SqlIdentifier::require(table) +
                       u" where id = :id"_s);
    m_query.param(u"id"_s).setInt(id);
    m_query.exec();
    const bool exists = !m_query.eof() && m_query.field(0).toInt() > 0;
    m_query.close();
    m_query.transaction().commit();
    return exists;
}

int RecordSaver::ownNewId(const QString& table)
{
    // Only this transaction's rows carry its number as their record version.
    db::FbQuery own(m_query.connection(), m_query.transaction());
    own.setSql(u"select max(id) from "_s + sql::SqlIdentifier::require(table) +
               u" where rdb$record_version = current_transaction"_s);
    own.exec();
    return own.eof() ? 0 : own.field(0).toInt();
}

RecordSaver::Outcome RecordSaver::failed(const util::AppError& error)
{
    const auto* dbError = dynamic_cast<const db::FbError*>(&error);
    // Only an FbError can flag a lost connection; other errors report it as false, and the id is
    // always 0.
    return {false, 0, error.message(), dbError && dbError->isConnectionLost()};
}

void RecordSaver::rollbackQuietly()
{
    db::FbTransaction& transaction = m_query.transaction();
    // Nothing is rolled back when the transaction is not active.
    if (!transaction.isActive())
        return;
    try {
        transaction.rollback();
    } catch (const db::FbError&) {
        // The refusal is the error worth showing; a dead attachment is reconnected next time.
    }
}

} // namespace tv::records
