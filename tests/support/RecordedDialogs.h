#pragma once

#include "sql/DbToolsDialogs.h"

#include <QStringList>

namespace tv::test {

// Stands in for the dialog library: notes, in order, what the database tools
// asked of the screen, and keeps the error window's arguments.
struct RecordedDialogs
{
    QStringList calls;
    sql::DbErrorDialogArgs shown;

    sql::DbToolsDialogs dialogs()
    {
        sql::DbToolsDialogs d;
        d.centreOnScreen = [this] { calls.append(QStringLiteral("centre")); };
        d.databaseError = [this](const sql::DbErrorDialogArgs& args) {
            calls.append(QStringLiteral("ddberror"));
            shown = args;
        };
        d.okMessage = [this](const QString&, int) { calls.append(QStringLiteral("Dok1")); };
        d.terminate = [this] { calls.append(QStringLiteral("terminate")); };
        return d;
    }
};

} // namespace tv::test
