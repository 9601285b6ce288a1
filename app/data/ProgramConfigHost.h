#pragma once

#include "config/ConfigHost.h"

#include <memory>

namespace tv::ui {
class TZR_F_DataM;
class TZR_Tools;
} // namespace tv::ui

namespace tv::app {

// The program's side of the configuration's window steps: dialogs of the
// dialog library centred on the screen, the application title, and the
// forms library's DllSetPath. Owns the shared-resources form and hands it
// to the look tools.
class ProgramConfigHost final : public config::ConfigHost
{
    Q_DISABLE_COPY_MOVE(ProgramConfigHost)

public:
    explicit ProgramConfigHost(ui::TZR_Tools& tools);
    ~ProgramConfigHost() override;

    void createSharedResources() override;
    void showMessage(const QString& text) override;
    void showDatabaseError(const sql::DbErrorDialogArgs& report) override;
    QString applicationTitle() const override;
    void setApplicationTitle(const QString& title) override;
    void setLibraryPath(const QString& userFolder) override;

private:
    ui::TZR_Tools& m_tools;
    std::unique_ptr<ui::TZR_F_DataM> m_sharedResources;
};

} // namespace tv::app
