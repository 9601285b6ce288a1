/*
 * Builds the tabs for files, links, comments and the metric, places each in its page's layout, and
 * routes refreshes, level, edit mode and host changes to them. The files, links and comments tabs
 * share one host, which is the program's own unless setHost is given another. Editing the metric
 * goes through the host's editor. After a save, the browser is re-sorted, the saved row is found
 * again and the edit is logged, with refresh skipped until those steps end. A single
 * refreshActiveTab signal is sent afterwards.
 */
#include "ProductTabs.h"

#include "CommentsTab.h"
#include "FilesTab.h"
#include "LinksTab.h"
#include "MetricTab.h"
#include "ProgramTabsHost.h"
#include "browser/ProductBrowser.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"

#include <QLayout>
#include <QScopeGuard>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
// Adds the tab to page index's layout only when that page exists and has a layout; otherwise it
// stays just a child of its parent. The tab is returned either way, so the constructor stores it
// in one step.
template <typename Tab> Tab* place(Tab* tab, const QList<QWidget*>& pages, int index)
{
    if (index < pages.size() && pages.at(index)->layout())
        pages.at(index)->layout()->addWidget(tab);
    return tab;
}
} // namespace

ProductTabs::ProductTabs(TVostekPlus& services, db::FbConnection& mainDb, db::FbQuery& mainQuery,
                         ProductBrowser& browser, db::BrowseDataset& products, const QList<QWidget*>& pages)
    : m_services(services), m_browser(browser), m_products(products),
      m_programHost(std::make_unique<ProgramTabsHost>(services))
{
    // Every tab is created with the first page as parent, and place then puts it in its own page's
    // layout. With no pages the tabs have no parent.
    QWidget* parent = pages.isEmpty() ? nullptr : pages.first();
    m_files = place(new FilesTab(services, parent), pages, kFilesTab);
    m_links = place(new LinksTab(services, mainDb, mainQuery, parent), pages, kLinksTab);
    m_comments = place(new CommentsTab(services, mainDb, parent), pages, kCommentsTab);
    m_metric = place(new MetricTab(services, products, parent), pages, kMetricTab);
    // The request runs through guarded, so a failure in the editor or in the steps after it is
    // handled there rather than leaving the slot.
    connect(m_metric, &MetricTab::editRequested, this, [this] { guarded([this] { editMetric(); }); });
    setHost(m_programHost.get());
}

ProductTabs::~ProductTabs() = default;

void ProductTabs::setHost(ProductTabsHost* host)
{
    // A null host falls back to the program's own host, so the three tabs always get a host.
    m_host = host ? host : m_programHost.get();
    m_links->setHost(m_host);
    m_files->setHost(m_host);
    m_comments->setHost(m_host);
}

void ProductTabs::setLevel(int level)
{
    m_links->setLevel(level);
    // Besides the links tab, the level goes into the services object's Files settings, and
    // Restricted is set to 1 on every call.
    m_services.Files.Level = std::uint8_t(level);
    m_services.Files.Restricted = 1;
}

void ProductTabs::setEditMode(bool on)
{
    m_links->setEditMode(on);
    m_files->setEditMode(on);
    m_comments->setEditMode(on);
}

int ProductTabs::productId() const
{
    // 0 when the product dataset is empty.
    return m_products.isEmpty() ? 0 : m_products.asInt(u"ID"_s);
}

bool ProductTabs::refresh(int tab)
{
    // Pages outside 2 to 5 belong to other code and return false. While a metric edit is being
    // followed up, this class's pages report true without refreshing.
    if (tab < kFilesTab || tab > kMetricTab)
        return false;
    if (m_suppressed)
        return true;
    switch (tab) {
    case kFilesTab:
        m_files->refresh(productId());
        break;
    case kLinksTab:
        m_links->refresh(productId());
        break;
    case kCommentsTab:
        m_comments->refresh(productId());
        break;
    default:
        m_metric->refresh();
        break;
    }
    return true;
}

void ProductTabs::editMetric()
{
    if (m_products.isEmpty() || !m_host)
        return;
    const std::optional<int> saved = m_host->editMetric(m_products);
    if (!saved)
        return;
    // While m_suppressed is set, refresh skips every tab. The scope guard clears it when the block
    // ends, even if the sort, locate or log throws. The clear happens before the single signal
    // below.
    m_suppressed = true;
    {
        const auto end = qScopeGuard([this] { m_suppressed = false; });
        m_browser.sort();
        // The sort can move the current row, so the saved id is located again. The log line then
        // reads the name of the edited product.
        sql::MysysSql().LocateId(m_products, *saved);
        m_services.Log.Write(kMetricLogKind, m_services.Users.FullName,
                             u"Edycja metryki "_s + m_products.asString(u"NAZWA"_s));
    }
    Q_EMIT refreshActiveTab();
}

} // namespace tv::app
