/*
 * Declares the links tab, which owns its transaction, dataset and LinkList and holds the host,
 * grid and button panel as non-owned pointers.
 */
#pragma once

#include "LinkList.h"

#include <QWidget>
#include <memory>

class QTableView;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class FbConnection;
class FbQuery;
class FbTransaction;
} // namespace tv::db
namespace tv::look {
class XiButton;
}

namespace tv::app {

class ProductTabsHost;

// The tab of links to pages, documents, files and folders.
class LinksTab final : public QWidget
{
    Q_OBJECT

public:
    LinksTab(TVostekPlus& services, db::FbConnection& mainDb, db::FbQuery& query, QWidget* parent = nullptr);
    ~LinksTab() override;

    void setHost(ProductTabsHost* host) { m_host = host; }
    // Takes effect at the next refresh and is passed to LinkList::listLines, where 0 and 1 filter
    // and other values show every link.
    void setLevel(int level) { m_level = level; }
    void setEditMode(bool on);
    // Re-reads the links of the product (0: no product).
    void refresh(int productId);

    void add();
    void edit();
    void remove();
    void openLink();

    db::BrowseDataset& dataset() const { return *m_dataset; }
    LinkList& list() const { return *m_list; }
    QTableView* grid() const { return m_grid; }

private:
    // Order matters: the dataset is built on the transaction and the list on the dataset, and they
    // are destroyed in reverse order.
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::BrowseDataset> m_dataset;
    std::unique_ptr<LinkList> m_list;
    QTableView* m_grid = nullptr;
    QWidget* m_editButtons = nullptr;
    ProductTabsHost* m_host = nullptr;
    int m_productId = 0;
    int m_level = 0;
};

} // namespace tv::app
