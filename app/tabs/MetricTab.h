#pragma once

#include <QWidget>

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
}
namespace tv::ui {
class HtmlLabel;
}

namespace tv::app {

// The tab of the product's metric: the text in an HTML label and the
// button that edits it.
class MetricTab final : public QWidget
{
    Q_OBJECT

public:
    MetricTab(TVostekPlus& services, db::BrowseDataset& products, QWidget* parent = nullptr);

    // Rebuilds the text from the current product.
    void refresh();
    ui::HtmlLabel* label() const { return m_label; }

Q_SIGNALS:
    void editRequested();

private:
    TVostekPlus& m_services;
    db::BrowseDataset& m_products;
    ui::HtmlLabel* m_label = nullptr;
};

} // namespace tv::app
