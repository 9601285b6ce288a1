#pragma once

#include "sql/DbToolsHost.h"

#include <QStringList>

namespace tv::test {

// Stands in for the dialog library: notes, in order, what the database tools
// asked of the screen, and keeps what the windows would have shown.
class RecordingDbToolsHost final : public sql::DbToolsHost
{
public:
    QStringList calls;
    sql::DbErrorDialogArgs shown;
    QString message;
    int messageScheme = -1;
    QString updateTitle;

    void clear() { *this = RecordingDbToolsHost(); }

    void centreOnScreen() override { calls.append(QStringLiteral("centre")); }
    void showDatabaseError(const sql::DbErrorDialogArgs& args) override
    {
        calls.append(QStringLiteral("ddberror"));
        shown = args;
    }
    void showMessage(const QString& text, int scheme) override
    {
        calls.append(QStringLiteral("Dok1"));
        message = text;
        messageScheme = scheme;
    }
    void terminate() override { calls.append(QStringLiteral("terminate")); }
    void showUpdateWindow(db::FbQuery& /*query*/, const QStringList& /*script*/,
                          const QString& title) override
    {
        calls.append(QStringLiteral("update"));
        updateTitle = title;
    }
};

} // namespace tv::test
