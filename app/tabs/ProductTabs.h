#pragma once

#include <QList>
#include <QObject>
#include <memory>

class QWidget;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class FbConnection;
class FbQuery;
} // namespace tv::db

namespace tv::app {

class CommentsTab;
class FilesTab;
class LinksTab;
class MetricTab;
class ProductBrowser;
class ProductTabsHost;
class ProgramTabsHost;

// The main window's tabs of stored files, links, comments and the metric,
// put into the tab pages 2 to 5 and refreshed for the current product.
class ProductTabs final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFilesTab = 2;
    static constexpr int kLinksTab = 3;
    static constexpr int kCommentsTab = 4;
    static constexpr int kMetricTab = 5;
    static constexpr int kMetricLogKind = 2;

    ProductTabs(TVostekPlus& services, db::FbConnection& mainDb, db::FbQuery& mainQuery,
                ProductBrowser& browser, db::BrowseDataset& products, const QList<QWidget*>& pages);
    ~ProductTabs() override;

    // The windows behind the tabs; the program's own until a test sets
    // another. Not owned.
    void setHost(ProductTabsHost* host);
    // At each login: the user's file-and-link access level.
    void setLevel(int level);
    void setEditMode(bool on);
    // True for the pages this class fills; refreshes that one.
    bool refresh(int tab);
    void editMetric();

    LinksTab& links() const { return *m_links; }
    FilesTab& files() const { return *m_files; }
    CommentsTab& comments() const { return *m_comments; }
    MetricTab& metric() const { return *m_metric; }

Q_SIGNALS:
    // After the metric was saved: the active tab is to be refreshed once.
    void refreshActiveTab();

private:
    int productId() const;

    TVostekPlus& m_services;
    ProductBrowser& m_browser;
    db::BrowseDataset& m_products;
    std::unique_ptr<ProgramTabsHost> m_programHost;
    ProductTabsHost* m_host = nullptr;
    LinksTab* m_links = nullptr;
    FilesTab* m_files = nullptr;
    CommentsTab* m_comments = nullptr;
    MetricTab* m_metric = nullptr;
    bool m_suppressed = false;
};

} // namespace tv::app
