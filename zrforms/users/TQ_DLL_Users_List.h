/*
 * Declares a dialog that owns its own database connection, transaction and query, and keeps the
 * loaded rows, the picked row and its table widget. Callers read these back through the const
 * accessors. The connection is built from the DbHandle passed to the constructor.
 */
#pragma once

#include "PersonnelStore.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QDialog>
#include <vector>

class QTableWidget;

namespace tv::zrforms {

// The compact list of active users for picking one.
class TQ_DLL_Users_List final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;

    TQ_DLL_Users_List(db::DbHandle mainDb, const QString& caption, QWidget* parent = nullptr);
    ~TQ_DLL_Users_List() override;

    void pick();
    // Desktop height less 50, moved to the top.
    void stretch();

    const std::vector<PersonRow>& rows() const { return m_rows; }
    const PersonRow& picked() const { return m_picked; }
    QTableWidget* grid() const { return m_grid; }

private:
    db::FbConnection m_connection;
    // Members are built in declaration order, so the connection exists before the transaction
    // bound to it, and both exist before the query. Reordering these three fields would hand them
    // an unconstructed object.
    db::FbTransaction m_transaction{m_connection};
    db::FbQuery m_query{m_connection, m_transaction};
    std::vector<PersonRow> m_rows;
    PersonRow m_picked;
    QTableWidget* m_grid = nullptr;
};

} // namespace tv::zrforms
