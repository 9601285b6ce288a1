#pragma once

#include "login/MainWindowHost.h"

#include <functional>
#include <memory>
#include <optional>

namespace tv {
class TVostekPlus;
}

namespace tv::db {
class BrowseDataset;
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

    // The product editor of the main window: the product description in the
    // services object's record form, then its editor on the product dataset.
    static std::optional<int> editProduct(TVostekPlus& services, db::BrowseDataset& dataset, int mode);

private:
    T_pb& ensureWindow();

    TVostekPlus& m_services;
    DataModule m_dataModule;
    std::unique_ptr<T_pb> m_window;
};

} // namespace tv::app
