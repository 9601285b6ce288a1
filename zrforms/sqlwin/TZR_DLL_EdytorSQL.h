/*
 * Declares the SQL window dialog. It owns its SqlLookup through a unique_ptr, so forward
 * declarations are enough here. The widgets are owned by their Qt parent; the model is deleted by
 * the destructor.
 */
#pragma once

#include "db/FbHandles.h"

#include <QDialog>
#include <memory>

class QPlainTextEdit;
class QTableView;

namespace tv::db {
class DatasetModel;
}
namespace tv::records {
class TMultiEdit;
}

namespace tv::zrforms {

class SqlLookup;

// An administrator's window for looking into the database with selects.
class TZR_DLL_EdytorSQL final : public QDialog
{
    Q_OBJECT

public:
    explicit TZR_DLL_EdytorSQL(db::DbHandle handle, QWidget* parent = nullptr);
    ~TZR_DLL_EdytorSQL() override;

private:
    QPlainTextEdit* makeEditor(const QString& name);
    void listTables();
    void execute(QPlainTextEdit* editor);
    void showOutcome(const QString& error);

    std::unique_ptr<SqlLookup> m_lookup;
    // Deleted by the destructor, before m_lookup's dataset goes.
    db::DatasetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    records::TMultiEdit* m_pdt1 = nullptr;
    records::TMultiEdit* m_pdt2 = nullptr;
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace tv::zrforms
