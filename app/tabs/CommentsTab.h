/*
 * Declares the comments tab: its widgets, the dataset it owns over a private transaction, and the
 * host pointer through which edits and deletes go.
 */
#pragma once

#include <QWidget>
#include <memory>

class QPlainTextEdit;
class QTableView;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class FbConnection;
class FbTransaction;
} // namespace tv::db

namespace tv::app {

class ProductTabsHost;

// The tab of dated comments: the newest first, the current one's text
// beside the list.
class CommentsTab final : public QWidget
{
    Q_OBJECT

public:
    // Log kind passed to Log.Write when a comment is deleted.
    static constexpr int kDeleteLogKind = 5;
    // Checked by mayComment alongside permissions 1 and 2.
    static constexpr int kCommentPermission = 9;

    CommentsTab(TVostekPlus& services, db::FbConnection& mainDb, QWidget* parent = nullptr);
    ~CommentsTab() override;

    // Not owned. Until it is set, add, edit and remove return without acting.
    void setHost(ProductTabsHost* host) { m_host = host; }
    void setEditMode(bool on);
    void refresh(int productId);

    // "Administracja", "Edycja danych" or "Dodawanie komentarzy".
    bool mayComment() const;
    void add();
    void edit();
    void remove();

    static QStringList listLines();

    db::BrowseDataset& dataset() const { return *m_dataset; }
    QTableView* grid() const { return m_grid; }
    QPlainTextEdit* memo() const { return m_memo; }

private:
    void sort_comm();
    void showCurrent();
    void editAs(int mode);

    TVostekPlus& m_services;
    // Declared before m_dataset, so it is built first and destroyed last; the dataset is
    // constructed holding a reference to it.
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::BrowseDataset> m_dataset;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QWidget* m_editButtons = nullptr;
    ProductTabsHost* m_host = nullptr;
    // 0 means no product, and editAs refuses to act then.
    int m_productId = 0;
};

} // namespace tv::app
