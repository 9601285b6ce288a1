#pragma once

#include "ProductBrowser.h"
#include "ProductCommands.h"
#include "SessionRights.h"
#include "T_pbUi.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class QMenu;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class DatasetModel;
class FbConnection;
class FbQuery;
class FbTransaction;
} // namespace tv::db
namespace tv::users {
class TZR_Users;
}

namespace tv::app {

class BrowserHost;
class ObjectsTab;
class ProductBrowser;
class ProductFeedback;
class ProductKeys;
class ProductTabs;
class TSGS;
class Tibtimer;

// The main window: the product list with its sort and filter bar and the
// six tabs about the current product. Shown modally after each login.
class T_pb final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 50;
    static constexpr int kBlinkMs = 500;

    T_pb(TVostekPlus& services, db::FbConnection& mainDb, db::FbQuery& mainQuery, QWidget* parent = nullptr);
    ~T_pb() override;

    // The windows other parts provide; not owned. Without a host the
    // commands and buttons that need one do nothing.
    void setHost(BrowserHost* host);

    // After a successful login (wejscie).
    void prepare(const users::TZR_Users& user);
    // First activation after a login: saved sort, preset filters, the list.
    void FormActivate();
    void tedit_set();
    void sortuj_zakladki();
    void quickSearch();

    const T_pbUi& ui() const { return m_ui; }
    ProductBrowser& browser() const { return *m_browser; }
    ProductCommands& commands() const { return *m_commands; }
    ProductTabs& tabs() const { return *m_tabs; }
    db::BrowseDataset& products() const { return *m_products; }
    Tibtimer& scrollTimer() const { return *m_scrollTimer; }
    ObjectsTab& objectsTab() const { return *m_objectsTab; }
    QMenu* gridMenu() const { return m_gridMenu; }
    QMenu* adminMenu() const { return m_adminMenu; }
    const SessionRights& rights() const { return m_rights; }
    const ProductFeedback& feedback() const { return *m_feedback; }
    bool editMode() const { return m_editMode; }
    bool indicatorOn() const { return m_indicatorOn; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void connectControls();
    void buildGridMenu();
    void buildAdminMenu();
    ProductListState listState() const;
    void setupGridColumns();
    void showRights();
    void blink();
    void onQuickSearchChanged(bool active);
    void filterByCurrent(records::TMultiFiltr* box, const QString& field);

    TVostekPlus& m_services;
    db::FbQuery& m_mainQuery;
    T_pbUi m_ui;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::BrowseDataset> m_products;
    db::DatasetModel* m_model = nullptr;
    std::unique_ptr<ProductBrowser> m_browser;
    std::unique_ptr<ProductCommands> m_commands;
    std::unique_ptr<ProductTabs> m_tabs;
    std::unique_ptr<TSGS> m_sgs;
    Tibtimer* m_scrollTimer = nullptr;
    ProductFeedback* m_feedback = nullptr;
    ProductKeys* m_keys = nullptr;
    ObjectsTab* m_objectsTab = nullptr;
    QTimer m_tick;
    QTimer m_blink;
    QMenu* m_gridMenu = nullptr;
    QMenu* m_adminMenu = nullptr;
    BrowserHost* m_host = nullptr;
    SessionRights m_rights;
    bool m_editMode = false;
    bool m_initialised = false;
    bool m_indicatorOn = false;
};

} // namespace tv::app
