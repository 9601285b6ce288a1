#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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

// What the database tools ask of the screen. The binding to the dialog
// library (VdxSet: vsCentreOnScreen, ddberror, Dok1) fills these; unset
// members fall back to a warning on the diagnostic output, and terminate
// to quitting the application's event loop.
struct DbToolsDialogs
{
    std::function<void()> centreOnScreen;
    std::function<void(const DbErrorDialogArgs&)> databaseError;
    std::function<void(const QString& text, int scheme)> okMessage;
    std::function<void()> terminate;
    // The update-script window, modal: query, script lines, title.
    std::function<void(db::FbQuery&, const QStringList&, const QString&)> updateWindow;
};

} // namespace tv::sql
