#pragma once

#include <QString>

#include <functional>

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
};

} // namespace tv::sql
