#pragma once

#include <QString>
#include <QStringList>

namespace tv::db {
class FbQuery;
} // namespace tv::db

namespace tv::sql {

// Arguments of the dialog library's database error window (ddberror).
struct DbErrorDialogArgs
{
    QString title;
    QString subtitle;
    QString iniFilePath;
    QString databaseName;
    QString errorText;
    int scheme = 2;
};

// The window side of the database tools: the dialog library's boxes
// (vsCentreOnScreen, ddberror, Dok1), the update-script window and the end
// of the program. The program supplies the real host, tests a recording one;
// without a host the tools warn on the diagnostic output and terminate
// quits the application's event loop.
class DbToolsHost
{
public:
    virtual ~DbToolsHost() = default;

    virtual void centreOnScreen() = 0;
    virtual void showDatabaseError(const DbErrorDialogArgs& args) = 0;
    virtual void showMessage(const QString& text, int scheme) = 0;
    virtual void terminate() = 0;
    // The update-script window, modal: query, script lines, title.
    virtual void showUpdateWindow(db::FbQuery& query, const QStringList& script, const QString& title) = 0;
};

} // namespace tv::sql
