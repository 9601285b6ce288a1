#pragma once

#include "ProgramBrowserHost.h"
#include "login/MainWindowHost.h"

#include <functional>
#include <memory>

namespace tv {
class TVostekPlus;
}

namespace tv::app {

class T_pb;
class TPDM;

// Hands the main window to the login window: created on the first login,
// once the data module's connections exist, and kept for the whole run.
class PbWindowHost final : public MainWindowHost
{
public:
    using DataModule = std::function<TPDM&()>;

    PbWindowHost(TVostekPlus& services, DataModule dataModule);
    ~PbWindowHost() override;

    void prepare(const users::TZR_Users& user) override;
    void exec() override;

    T_pb* window() const { return m_window.get(); }

private:
    T_pb& ensureWindow();

    TVostekPlus& m_services;
    DataModule m_dataModule;
    ProgramBrowserHost m_browserHost;
    std::unique_ptr<T_pb> m_window;
};

} // namespace tv::app
