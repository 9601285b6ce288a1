#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class FbQuery;
} // namespace tv::db

namespace tv::app {

class ProductBrowser;
class ProductCommandsHost;

// Add, edit, clone and delete of the current product, with their log
// entries. The record editor and the yes/no question come from the host, so
// the commands run the same with the real windows and in tests.
class ProductCommands final
{
public:
    enum EditMode
    {
        Add = 0,
        Edit = 1,
        Clone = 2
    };
    // Runs after a re-read, so the active tab shows the edited values.
    using TabRefresh = std::function<void()>;

    static constexpr int kLogKind = 2;

    ProductCommands(TVostekPlus& services, ProductBrowser& browser, db::FbQuery& query);

    // Not owned; without a host nothing is edited or deleted.
    void setHost(ProductCommandsHost* host) { m_host = host; }

    void setTabRefresh(TabRefresh refresh) { m_tabRefresh = std::move(refresh); }
    // Told the name of a saved new product that the list does not show.
    using HiddenNotice = std::function<void(const QString& name)>;
    void setHiddenNotice(HiddenNotice notice) { m_hiddenNotice = std::move(notice); }
    bool tabRefreshSuppressed() const { return m_tabRefreshSuppressed; }

    // Adding needs both "Administracja" and "Edycja danych"; editing,
    // cloning and deleting either of them. Checked again by each command,
    // which refuses with a message.
    bool canAdd() const;
    bool canChange() const;

    // Each returns true when it changed the database. Database errors throw
    // db::FbError; the list is then not re-read.
    bool add();
    bool edit();
    bool clone();
    bool remove();

private:
    bool allowed(bool granted);
    std::optional<int> openEditor(int mode);
    // False when the list does not show the product (filters, archive).
    bool rereadAt(qint64 id);
    void log(const QString& text, const QString& name);
    QString currentName() const;
    QString savedName(int id);
    // The deleted product's name; nothing when no product had that id.
    std::optional<QString> deleteProduct(int id);

    TVostekPlus& m_services;
    ProductBrowser& m_browser;
    db::FbQuery& m_query;
    ProductCommandsHost* m_host = nullptr;
    TabRefresh m_tabRefresh;
    HiddenNotice m_hiddenNotice;
    bool m_tabRefreshSuppressed = false;
};

} // namespace tv::app
