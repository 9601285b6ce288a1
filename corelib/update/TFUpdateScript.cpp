/*
 * Splits a script's lines into numbered slots at "##" marker lines, then executes the SQL of each
 * filled slot from 1 upward against a Firebird query, each slot in its own transaction, and
 * appends the statement and its outcome to a log. Parse must run before Run. Both share m_slots,
 * where Run also records which slots failed. FieldExists stands apart: it reads the system table
 * of relation fields in its own read-only transaction.
 */
#include "TFUpdateScript.h"

#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbParam.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

using namespace Qt::StringLiterals;

namespace tv::update {

void TFUpdateScript::Parse(const QStringList& lines)
{
    // Every slot is reset, so a second Parse keeps nothing from the first.
    for (Slot& s : m_slots)
        s = Slot{};
    m_dropped = 0;
    int current = 0;
    for (const QString& line : lines) {
        if (line.startsWith(u"//"))
            continue;
        if (line.startsWith(u"##")) {
            // Markers advance the slot even past the end. The 200th marker gives slot 200, the
            // last one. The 201st gives 201, which is counted as dropped, and the lines after it
            // are skipped by the check below.
            ++current;
            if (current >= kSlotCount)
                ++m_dropped;
            continue;
        }
        if (line.isEmpty() || current >= kSlotCount)
            continue;
        Slot& s = m_slots[std::size_t(current)];
        s.lines.append(line);
        s.hasContent = true;
    }
}

void TFUpdateScript::Run(db::FbQuery& query, QStringList& log)
{
    log.clear();
    for (int i = 1; i < kSlotCount; ++i) {
        Slot& s = m_slots[std::size_t(i)];
        if (!s.hasContent)
            continue;
        log.append(u"-------------"_s);
        log.append(s.lines);
        s.failed = !execute(query, s.lines);
        log.append(s.failed ? u">Nie wykonano"_s : u">Ok"_s);
    }
}

bool TFUpdateScript::execute(db::FbQuery& query, const QStringList& statement)
{
    db::FbTransaction& transaction = query.transaction();
    bool ok = true;
    try {
        // A transaction left open by the caller or by an earlier statement is rolled back, so each
        // statement starts on its own.
        if (transaction.isActive())
            transaction.rollback();
        transaction.start();
        query.close();
        query.setSql(statement.join(u'\n'));
        query.exec();
    } catch (const db::FbError&) {
        ok = false;
        // The rollback can throw as well; it is caught here, so execute reports every database
        // error through its return value.
        try {
            if (transaction.isActive())
                transaction.rollback();
        } catch (const db::FbError&) {
            // The attachment is gone; the statement is already marked failed.
        }
    }
    try {
        // This is also reached after a failure, but the rollback has left the transaction
        // inactive, so nothing is committed. A failing commit also marks the statement as failed.
        if (transaction.isActive())
            transaction.commit();
    } catch (const db::FbError&) {
        ok = false;
    }
    return ok;
}

bool TFUpdateScript::FieldExists(db::FbConnection& connection, const QString& table, const QString& column)
{
    db::FbTransaction transaction(connection, db::FbTransactionOptions{.readOnly = true});
    db::FbQuery query(connection, transaction);
    transaction.start();
    query.setSql(u"select rdb$field_name from rdb$relation_fields where rdb$relation_name = :t"_s);
    query.param(u"t"_s).setString(table.toUpper());
    query.exec();
    const QString wanted = column.toUpper();
    bool found = false;
    // Stops at the first match. Names are trimmed because the stored field name may carry trailing
    // blanks.
    for (; !query.eof() && !found; query.next())
        found = query.field(0).toString().trimmed().toUpper() == wanted;
    query.close();
    transaction.commit();
    return found;
}

} // namespace tv::update
