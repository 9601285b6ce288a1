#pragma once

#include "login/MainWindowHost.h"

#include <QString>
#include <functional>

namespace tv {
class TVostekPlus;
}

namespace tv::app {

// Between the login and the main window: the automatic backup, when the
// station's settings switch it on and none was taken today; then the
// main window as usual. A failed backup is told; the work goes on.
class AutomaticBackupHost final : public MainWindowHost
{
public:
    using Message = std::function<void(const QString& text)>;

    AutomaticBackupHost(TVostekPlus& services, MainWindowHost& mainWindow);

    void setMessage(Message message) { m_message = std::move(message); }

    void prepare(const users::TZR_Users& user) override;
    void exec() override;

    // The automatic backup when due; true when one was taken.
    bool backUpIfDue();

private:
    TVostekPlus& m_services;
    MainWindowHost& m_mainWindow;
    Message m_message;
};

} // namespace tv::app
