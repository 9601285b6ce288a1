#pragma once

#include "sql/DbToolsHost.h"

#include <QString>

namespace tv::config {

// The window-side steps of the configuration, done by the program (dialogs of
// the dialog library, the forms library's DllSetPath, the application title).
// The configuration stays free of widgets; tests give it a recording host.
class ConfigHost
{
public:
    virtual ~ConfigHost() = default;

    // The hidden shared-resources form.
    virtual void createSharedResources() = 0;
    // An OK box centred on the screen.
    virtual void showMessage(const QString& text) = 0;
    // The database error window, centred on the screen.
    virtual void showDatabaseError(const sql::DbErrorDialogArgs& report) = 0;
    virtual QString applicationTitle() const = 0;
    virtual void setApplicationTitle(const QString& title) = 0;
    // Hands the settings folder to the forms library.
    virtual void setLibraryPath(const QString& userFolder) = 0;
};

} // namespace tv::config
