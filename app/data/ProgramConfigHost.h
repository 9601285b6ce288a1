#pragma once

#include "config/ConfigHost.h"

namespace tv::app {

// The program's side of the configuration's window steps: dialogs of the
// dialog library centred on the screen, the application title, and the
// forms library's DllSetPath.
class ProgramConfigHost final : public config::ConfigHost
{
public:
    ProgramConfigHost() = default;

    void createSharedResources() override;
    void showMessage(const QString& text) override;
    void showDatabaseError(const sql::DbErrorDialogArgs& report) override;
    QString applicationTitle() const override;
    void setApplicationTitle(const QString& title) override;
    void setLibraryPath(const QString& userFolder) override;
};

} // namespace tv::app
