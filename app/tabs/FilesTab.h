#pragma once

#include <QWidget>
#include <memory>

class QTableView;
class QVBoxLayout;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class FbTransaction;
} // namespace tv::db

namespace tv::app {

class ProductTabsHost;

// The tab of documents kept in the file database. The list needs the file
// database; until the configuration has one the tab stays empty.
class FilesTab final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kEditLogKind = 3;
    static constexpr int kUseLogKind = 4;

    explicit FilesTab(TVostekPlus& services, QWidget* parent = nullptr);
    ~FilesTab() override;

    void setHost(ProductTabsHost* host) { m_host = host; }
    void setEditMode(bool on);
    void refresh(int productId);

    void add();
    void edit();
    void remove();
    void run();
    void save();

    // Null until the first refresh with the file database open.
    db::BrowseDataset* dataset() const { return m_dataset.get(); }
    QTableView* grid() const { return m_grid; }

private:
    bool ensureDataset();
    void log(int kind, const QString& text);
    QString currentName() const;

    TVostekPlus& m_services;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::BrowseDataset> m_dataset;
    QVBoxLayout* m_left = nullptr;
    QTableView* m_grid = nullptr;
    QWidget* m_editButtons = nullptr;
    ProductTabsHost* m_host = nullptr;
    int m_productId = 0;
    bool m_editMode = false;
};

} // namespace tv::app
