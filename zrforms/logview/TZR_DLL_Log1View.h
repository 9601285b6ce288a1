#pragma once

#include "db/FbHandles.h"
#include "log/LogViewerRecord.h"
#include "logview/LogStatement.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QTableView;

namespace tv::db {
class DatasetModel;
}
namespace tv::look {
class XiButton;
}

namespace tv::zrforms {

class LogList;
class LogRowsModel;
class TTimePanelM;

// The event log of one period, optionally of one kind, newest first, each
// row in its kind's colours; prints the rows shown and, when the caller
// allows it, deletes them.
class TZR_DLL_Log1View final : public QDialog
{
    Q_OBJECT

public:
    TZR_DLL_Log1View(db::DbHandle handle, const log::LogViewerRecord& kinds, bool allowDelete,
                     QWidget* parent = nullptr);
    ~TZR_DLL_Log1View() override;

    LogFilter filter() const;
    LogList& list() const { return *m_list; }
    LogRowsModel& rows() const { return *m_rows; }
    TTimePanelM& periodPanel() const { return *m_panel; }

    // Re-reads the rows of the period and kind chosen.
    void reload();
    // Asks, then deletes the rows shown; nothing without the caller's leave.
    void deleteVisible();
    // The print preview of the rows shown (print and PDF from there).
    void printVisible();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildGrid();

    std::unique_ptr<LogList> m_list;
    db::DatasetModel* m_model = nullptr;
    LogRowsModel* m_rows = nullptr;
    TTimePanelM* m_panel = nullptr;
    QComboBox* m_kinds = nullptr;
    look::XiButton* m_print = nullptr;
    look::XiButton* m_delete = nullptr;
    QTableView* m_grid = nullptr;
    bool m_allowDelete = false;
    bool m_filling = true;
};

} // namespace tv::zrforms
