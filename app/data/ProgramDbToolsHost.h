#pragma once

#include "sql/DbToolsHost.h"

class QWidget;

namespace tv::app {

// The program's side of the database tools: the dialog library's boxes, the
// update-script window over the owner window, and the end of the program.
class ProgramDbToolsHost final : public sql::DbToolsHost
{
public:
    ProgramDbToolsHost() = default;

    // The update window's owner; not owned.
    void setOwner(QWidget* owner) { m_owner = owner; }

    void centreOnScreen() override;
    void showDatabaseError(const sql::DbErrorDialogArgs& args) override;
    void showMessage(const QString& text, int scheme) override;
    void terminate() override;
    void showUpdateWindow(db::FbQuery& query, const QStringList& script, const QString& title) override;

private:
    QWidget* m_owner = nullptr;
};

} // namespace tv::app
