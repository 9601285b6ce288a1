#pragma once

#include "ProductTabsHost.h"

namespace tv {
class TVostekPlus;
}

namespace tv::app {

// The real windows behind the tabs: the services object's record form and
// editor, and the dialog library's question.
class ProgramTabsHost final : public ProductTabsHost
{
public:
    explicit ProgramTabsHost(TVostekPlus& services);

    std::optional<int> editComment(db::BrowseDataset& comments, int mode) override;
    std::optional<int> editMetric(db::BrowseDataset& products) override;
    bool deleteRecord(db::BrowseDataset& dataset, const QString& captionColumn,
                      const QString& table) override;
    bool confirm(const QString& question) override;

private:
    TVostekPlus& m_services;
};

} // namespace tv::app
