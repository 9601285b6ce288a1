#pragma once

#include "BrowserHost.h"

namespace tv {
class TVostekPlus;
}

namespace tv::app {

// The program's side of the main window: the product description in the
// services object's record form and its editor, the dialog library's
// question, the code entry, the dictionary pickers and the filter and find
// boxes. The tabs and the administration windows of other parts are not
// there yet; until they are, those calls do nothing.
class ProgramBrowserHost : public BrowserHost
{
public:
    explicit ProgramBrowserHost(TVostekPlus& services);

    std::optional<int> editProduct(db::BrowseDataset& dataset, int mode) override;
    bool confirm(const QString& question) override;
    void refuse(const QString& message) override;
    QString askCode(QWidget* owner) override;
    void fillTab(int tab) override;
    void openFilterBox(db::BrowseDataset& products, look::XiButton* filterButton,
                       look::XiButton* clearButton) override;
    void openFindBox(db::BrowseDataset& products, QWidget* owner) override;
    void chooseFilter(records::TMultiFiltr* box, int which) override;
    void adminItem(const QString& item) override;

private:
    TVostekPlus& m_services;
};

} // namespace tv::app
