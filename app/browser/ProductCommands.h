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

// Add, edit, clone and delete of the current product, with their log
// entries. The record editor and the yes/no question come in as functions so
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
    // Opens the record editor on the product dataset; the saved product's
    // id, or nothing when not saved.
    using Editor = std::function<std::optional<int>(db::BrowseDataset& dataset, int mode)>;
    using Question = std::function<bool(const QString& question)>;
    // Runs after a re-read, so the active tab shows the edited values.
    using TabRefresh = std::function<void()>;

    static constexpr int kLogKind = 2;

    ProductCommands(TVostekPlus& services, ProductBrowser& browser, db::FbQuery& query);

    void setEditor(Editor editor) { m_editor = std::move(editor); }
    void setQuestion(Question question) { m_question = std::move(question); }

    void setTabRefresh(TabRefresh refresh) { m_tabRefresh = std::move(refresh); }
    bool tabRefreshSuppressed() const { return m_tabRefreshSuppressed; }

    // Adding needs both "Administracja" and "Edycja danych".
    bool canAdd() const;

    // Each returns true when it changed the database. Database errors throw
    // db::FbError; the list is then not re-read.
    bool add();
    bool edit();
    bool clone();
    bool remove();

private:
    std::optional<int> openEditor(int mode);
    void rereadAt(qint64 id);
    void log(const QString& text, const QString& name);
    QString currentName() const;

    TVostekPlus& m_services;
    ProductBrowser& m_browser;
    db::FbQuery& m_query;
    Editor m_editor;
    Question m_question;
    TabRefresh m_tabRefresh;
    bool m_tabRefreshSuppressed = false;
};

} // namespace tv::app
