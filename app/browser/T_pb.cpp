/*
 * Runs the main product window. It holds a product list in a grid backed by a dataset on its own
 * transaction, with a sort choice, an archive box and three filter boxes, plus a page control
 * whose current tab shows details of the current row. The constructor builds the UI, the objects
 * tab and the browser, commands and tabs helpers, and FormCreate then wires the controls and
 * timers. prepare applies a login's rights; the first activation after it restores the saved sort
 * and station filters and loads the list. Grid and dataset rows are mirrored both ways, and done
 * saves the layout, commits, logs out and clears the rights.
 */
#include "T_pb.h"

#include "BrowserHost.h"
#include "GridColumnWidths.h"
#include "GroupedHeaderView.h"
#include "ProductBrowser.h"
#include "ProductFeedback.h"
#include "ProductGridDelegate.h"
#include "ProductInfo.h"
#include "ProductKeys.h"
#include "TSGS.h"
#include "Tibtimer.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "db/DatasetModel.h"
#include "db/FbError.h"
#include "db/FbTransaction.h"
#include "filter/TMultiFiltr.h"
#include "look/XiButton.h"
#include "objects/ObjectsTab.h"
#include "services/TVostekPlus.h"
#include "tabs/ProductTabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
// Passed to setRollbackOnTimeout: 5 * 60 * 1000 = 300000 ms.
constexpr int kIdleRollbackMs = 5 * 60 * 1000;
// Page 0 is filled through TSGS and page 1 holds the objects tab. Higher pages go to ProductTabs
// or the host.
constexpr int kProductTab = 0;
constexpr int kDescriptionsTab = 1;
// kLayoutSection is read from the layout file (the sort choice), kStationSection from the station
// file (hidden pages, preset filters).
const QString kLayoutSection = u"up"_s;
const QString kStationSection = u"set"_s;
} // namespace

// Initialisation order matters: m_transaction must exist before m_products is built on it, and
// both come before the helpers that take references to m_products.
T_pb::T_pb(TVostekPlus& services, db::FbConnection& mainDb, db::FbQuery& mainQuery, QWidget* parent)
    : QDialog(parent), m_services(services), m_mainQuery(mainQuery),
      m_transaction(std::make_unique<db::FbTransaction>(mainDb)),
      m_products(std::make_unique<db::BrowseDataset>(mainDb, *m_transaction)),
      m_sgs(std::make_unique<TSGS>()), m_scrollTimer(new Tibtimer(this))
{
    setObjectName(u"_pb"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_ui.build(this);
    // The objects tab is placed into page 1 after m_ui.build has created the pages, and it is
    // given the same product dataset.
    m_objectsTab = new ObjectsTab(services, mainDb, *m_products, m_ui.tabs.at(kDescriptionsTab));
    m_ui.tabs.at(kDescriptionsTab)->layout()->addWidget(m_objectsTab);
    m_transaction->setRollbackOnTimeout(kIdleRollbackMs);
    m_products->setDisplayFormats({u"dd.MM.yyyy hh:mm:ss"_s, u"dd.MM.yyyy"_s, u"hh:mm:ss"_s, QString()});
    // The browser gets a callback to listState, so it reads the controls' current values rather
    // than a copy taken at construction.
    m_browser = std::make_unique<ProductBrowser>(*m_products, [this] { return listState(); });
    m_commands = std::make_unique<ProductCommands>(services, *m_browser, mainQuery);
    m_commands->setTabRefresh([this] { sortuj_zakladki(); });
    m_tabs = std::make_unique<ProductTabs>(services, mainDb, mainQuery, *m_browser, *m_products, m_ui.tabs);
    connect(m_tabs.get(), &ProductTabs::refreshActiveTab, this,
            [this] { guarded([this] { sortuj_zakladki(); }); });
    FormCreate();
}

T_pb::~T_pb()
{
    // The key filter reads this window; the grid still sends events while
    // the base classes tear it down.
    delete m_keys;
}

void T_pb::setHost(BrowserHost* host)
{
    m_host = host;
    // The commands keep their own copy of the pointer, so the host must be set here to reach both.
    m_commands->setHost(host);
}

void T_pb::FormCreate()
{
    m_services.Tools.StylePageControl(m_ui.pages, 1);
    // The active tab must stand out from the others.
    m_ui.pages->setStyleSheet(m_ui.pages->styleSheet() +
                              u"QTabBar::tab:selected { font-weight: bold; }"
                              "QTabBar::tab:!selected { margin-top: 3px; color: #404040; }"_s);
    m_services.Tools.SetupGrid(m_ui.grid, 1, false);
    setupGridColumns();
    // Tabs the station does without.
    const auto& station = m_services.Config.StationIni;
    const QStringList keys = {u"z1"_s, u"z2"_s, u"z3"_s, u"z4"_s};
    // Keys z1..z4 map to pages 2..5. For example, z1 true in section "set" hides page 2, while a
    // missing key leaves its page visible.
    for (int i = 0; i < keys.size(); ++i)
        m_ui.pages->setTabVisible(i + 2, !station.readBool(kStationSection, keys.at(i), false));
    m_sgs->setGrid(m_ui.infoGrid);
    buildGridMenu();
    buildAdminMenu();
    connectControls();
    // m_keys is deleted by hand in the destructor, before the base classes tear down the grid.
    m_keys = new ProductKeys(*this);
    m_feedback = new ProductFeedback(*this, *m_browser);
    m_commands->setHiddenNotice(
        [this](const QString& name) { m_feedback->say(ProductFeedback::hiddenByFilters(name)); });
    // One 50 ms tick drives both the scroll timer and the objects tab's picture timer. The blink
    // timer is only configured here; onQuickSearchChanged starts and stops it.
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, m_scrollTimer, &Tibtimer::Tick);
    connect(&m_tick, &QTimer::timeout, &m_objectsTab->pictureTimer(), &Tibtimer::Tick);
    m_tick.start();
    m_blink.setInterval(kBlinkMs);
    connect(&m_blink, &QTimer::timeout, this, &T_pb::blink);
}

void T_pb::setupGridColumns()
{
    // The model shows ten dataset fields with their captions; column 9, ARCHIWUM, is the index
    // handed to ProductGridDelegate.
    m_model = new db::DatasetModel(*m_products, this);
    m_model->setColumns({{u"NAZWA"_s, u"Nazwa"_s},
                         {u"GRUPA1"_s, u"Grupa1"_s},
                         {u"GRUPA2"_s, u"Grupa 2"_s},
                         {u"DZIAL"_s, u"Dział "_s},
                         {u"SYM1"_s, u"Symbol 1"_s},
                         {u"SYM2"_s, u"Symbol 2"_s},
                         {u"BKOD1"_s, u"Kod 1"_s},
                         {u"BKOD2"_s, u"Kod2"_s},
                         {u"OPIS"_s, u"Opis"_s},
                         {u"ARCHIWUM"_s, u"A"_s}});
    m_ui.grid->setModel(m_model);
    m_ui.gridHeader->setGroups({{1, 3, u"GRUPY"_s}, {4, 4, u"SYMBOLE I KODY"_s}});
    m_ui.grid->setItemDelegate(new ProductGridDelegate(9, m_ui.grid));
    // Two title rows: the grid's own set-up gave it the height of one.
    m_ui.gridHeader->setFixedHeight(m_ui.gridHeader->sizeHint().height());
}

void T_pb::connectControls()
{
    // The grid's key presses pass through eventFilter first, for Ctrl+End.
    m_ui.grid->installEventFilter(this);
    connect(m_ui.sortList, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { m_browser->sort(); }); });
    connect(m_ui.archived, &QCheckBox::clicked, this, [this] { guarded([this] { m_browser->sort(); }); });
    const QList<records::TMultiFiltr*> boxes = {m_ui.group1, m_ui.group2, m_ui.department};
    // which is the box's position (0 group 1, 1 group 2, 2 department) and reaches the host's
    // chooseFilter unchanged.
    for (int which = 0; which < boxes.size(); ++which) {
        records::TMultiFiltr* box = boxes.at(which);
        connect(box, &records::TMultiFiltr::OnB2Click, this,
                [this] { guarded([this] { m_browser->sort(); }); });
        // The re-sort is a separate guarded call after the choice, so it runs whether or not a
        // host is set.
        connect(box, &records::TMultiFiltr::OnB1Click, this, [this, box, which] {
            guarded([this, box, which] {
                if (m_host)
                    m_host->chooseFilter(box, which);
            });
            guarded([this] { m_browser->sort(); });
        });
    }
    connect(m_ui.clearFilters, &QPushButton::clicked, this,
            [this] { guarded([this] { m_browser->clearFilters(); }); });
    connect(m_ui.quickSearch, &QPushButton::clicked, this, &T_pb::quickSearch);
    connect(m_ui.filterButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (m_host)
                m_host->openFilterBox(*m_products, m_ui.filterButton, m_ui.clearFilters);
        });
        // filterBoxClosed is called outside guarded after the box returns, with or without a host.
        m_browser->filterBoxClosed();
    });
    connect(m_ui.find, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (m_host)
                m_host->openFindBox(*m_products, this);
        });
    });
    // Refresh re-sorts the list first and then refills the active tab.
    connect(m_ui.refresh, &QPushButton::clicked, this, [this] {
        guarded([this] { m_browser->sort(); });
        guarded([this] { sortuj_zakladki(); });
    });
    connect(m_ui.pages, &QTabWidget::currentChanged, this,
            [this] { guarded([this] { sortuj_zakladki(); }); });
    connect(m_ui.add, &QPushButton::clicked, this, [this] { guarded([this] { m_commands->add(); }); });
    connect(m_ui.edit, &QPushButton::clicked, this, [this] { guarded([this] { m_commands->edit(); }); });
    connect(m_ui.clone, &QPushButton::clicked, this, [this] { guarded([this] { m_commands->clone(); }); });
    connect(m_ui.remove, &QPushButton::clicked, this, [this] { guarded([this] { m_commands->remove(); }); });
    // This flips only the local flag; tedit_set pushes it to the buttons and tabs. The toggle is
    // visible only when the rights allow editing.
    connect(m_ui.editToggle, &QPushButton::clicked, this, [this] {
        m_editMode = !m_editMode;
        tedit_set();
    });
    connect(m_ui.logout, &QPushButton::clicked, this, &T_pb::close);
    connect(m_browser.get(), &ProductBrowser::quickSearchChanged, this, &T_pb::onQuickSearchChanged);
    // Rose only while there is something to clear; otherwise its own colours.
    const look::ButtonColourSet clearIdle = m_ui.clearFilters->colourSet();
    connect(m_browser.get(), &ProductBrowser::clearEnabledChanged, this, [this, clearIdle](bool enabled) {
        m_ui.clearFilters->setEnabled(enabled);
        m_ui.clearFilters->setColourSet(enabled ? look::ButtonColourSet::csNeoRose : clearIdle);
    });
    connect(m_browser.get(), &ProductBrowser::filterBoxFilterCleared, this, [this] {
        m_ui.filterButton->setToolTip(QString());
        onQuickSearchChanged(false);
    });
    // The grid and the dataset keep the same current row.
    connect(m_ui.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Comparing with recNo stops the two row handlers from echoing each other: a row
                // set from the dataset moves the grid, whose handler then finds the rows equal.
                if (current.isValid() && current.row() != m_products->recNo())
                    m_model->setCurrentRow(current.row());
            });
    connect(m_products.get(), &db::BrowseDataset::currentChanged, this, [this](int row) {
        if (row >= 0 && m_ui.grid->currentIndex().row() != row)
            m_ui.grid->setCurrentIndex(m_model->index(row, qMax(0, m_ui.grid->currentIndex().column())));
        // Each row change restarts the scroll timer, whose OnAfterScroll later refreshes the tab,
        // unless the commands suppress tab refreshes.
        if (!m_commands->tabRefreshSuppressed())
            m_scrollTimer->Start();
    });
    // The rest of the list arrives after the re-read returned: its failure is shown here.
    connect(m_products.get(), &db::BrowseDataset::fetchFailed, this,
            [](const db::FbError& error) { SlotGuard::report(std::make_exception_ptr(error)); });
    connect(m_scrollTimer, &Tibtimer::OnAfterScroll, this, [this] {
        if (!m_commands->tabRefreshSuppressed())
            guarded([this] { sortuj_zakladki(); });
    });
}

ProductListState T_pb::listState() const
{
    ProductListState state;
    // Filter texts come in the order group 1, group 2, department, the same order as the boxes in
    // connectControls.
    state.filters = {m_ui.group1->ValueText(), m_ui.group2->ValueText(), m_ui.department->ValueText()};
    state.archived = m_ui.archived->isChecked();
    state.sortIndex = m_ui.sortList->currentIndex();
    return state;
}

void T_pb::prepare(const users::TZR_Users& user)
{
    // Rebuilt from this login's permissions, replacing any rights left from an earlier session.
    m_rights = SessionRights::fromPermissions([&user](int n) { return user.HasPermission(n); });
    showRights();
    m_objectsTab->setRights(m_rights);
    m_ui.administration->setVisible(m_rights.administration);
    m_ui.userPanel->setText(u" "_s + user.FullName);
    GridColumnWidths::apply(m_ui.gridHeader, m_services.Config.LayoutIni, user.UserId);
    m_tabs->setLevel(m_rights.accessLevel);
    // Edit mode starts on exactly when the rights allow it, and the toggle is shown only then.
    m_editMode = m_rights.editMode;
    m_ui.editToggle->setVisible(m_rights.editMode);
    tedit_set();
    m_ui.pages->setCurrentIndex(kDescriptionsTab);
    // Cleared so the next activation runs FormActivate's one-time loading again.
    m_initialised = false;
}

void T_pb::showRights()
{
    const auto paint = [](QLabel* panel, bool on) {
        QPalette palette = panel->palette();
        // Granted categories are drawn white and the others light grey; the level panel is always
        // white.
        palette.setColor(QPalette::WindowText, on ? QColor(Qt::white) : QColor(192, 192, 192));
        panel->setPalette(palette);
    };
    paint(m_ui.categoryT, m_rights.technology);
    paint(m_ui.categoryP, m_rights.production);
    paint(m_ui.categoryU, m_rights.maintenance);
    paint(m_ui.categoryI, m_rights.other);
    paint(m_ui.accessLevel, true);
    m_ui.accessLevel->setText(QString::number(m_rights.accessLevel));
}

void T_pb::tedit_set()
{
    m_ui.productButtons->setVisible(m_editMode);
    m_objectsTab->setEditMode(m_editMode);
    m_tabs->setEditMode(m_editMode);
    m_ui.editToggle->setText(m_editMode ? u"Wyłacz tryb edycji"_s : u"Załącz tryb edycji"_s);
    m_ui.editToggle->setColourSet(m_editMode ? look::ButtonColourSet::csNeoSky
                                             : look::ButtonColourSet::csNeoDesert);
}

void T_pb::FormActivate()
{
    m_ui.grid->setFocus();
    // Every activation focuses the grid, but the loading below runs once per login, until prepare
    // clears m_initialised.
    if (m_initialised)
        return;
    m_initialised = true;
    // Setting the sort index fires currentIndexChanged, which calls sort. The list is therefore
    // suppressed around the presets and sorted once after them.
    m_browser->setListSuppressed(true);
    const auto& config = m_services.Config;
    m_ui.sortList->setCurrentIndex(config.LayoutIni.readInteger(kLayoutSection, u"combo1"_s, 0));
    setWindowTitle(config.AppTitle);
    const auto& station = config.StationIni;
    const auto preset = [&](records::TMultiFiltr* box, const QString& value, const QString& mode) {
        // Each box takes two station keys: a mode key such as fg1, defaulting to 0, and a value
        // key such as g1.
        box->SetValueLocked(station.readInteger(kStationSection, mode, 0),
                            station.readString(kStationSection, value), 0);
    };
    preset(m_ui.group1, u"g1"_s, u"fg1"_s);
    preset(m_ui.group2, u"g2"_s, u"fg2"_s);
    preset(m_ui.department, u"d"_s, u"fd"_s);
    m_browser->setListSuppressed(false);
    guarded([this] { m_browser->sort(); });
}

void T_pb::sortuj_zakladki()
{
    // For pages above 1, ProductTabs gets the first try; the host's fillTab runs only when refresh
    // returns false.
    const int tab = m_ui.pages->currentIndex();
    if (tab == kProductTab)
        ProductInfo::fill(*m_sgs, *m_products);
    else if (tab == kDescriptionsTab)
        m_objectsTab->sort_ob();
    else if (m_tabs->refresh(tab))
        return;
    else if (m_host)
        m_host->fillTab(tab);
}

void T_pb::quickSearch()
{
    guarded([this] {
        // Without a host the code is empty. The no-hits notice appears only when quickSearch
        // reports a search and the dataset ends up empty.
        const QString code = m_host ? m_host->askCode(this) : QString();
        if (m_browser->quickSearch(code) && m_products->isEmpty())
            m_feedback->say(ProductFeedback::noHits(code));
    });
}

void T_pb::onQuickSearchChanged(bool active)
{
    if (active)
        m_blink.start();
    else
        m_blink.stop();
    // The arrow shows as soon as a search becomes active; blink then toggles it every 500 ms.
    m_indicatorOn = active;
    m_ui.indicator->setText(active ? T_pbUi::kIndicatorArrow : QString());
}

void T_pb::blink()
{
    m_ui.indicator->setText(m_ui.indicator->text().isEmpty() ? T_pbUi::kIndicatorArrow : QString());
}

bool T_pb::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+End goes to the list's true end, not to the last row read so far.
    if (watched == m_ui.grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // This only fetches; the event still goes on to the base filter and the grid.
        if (key->key() == Qt::Key_End && key->modifiers().testFlag(Qt::ControlModifier))
            m_products->fetchAll();
    }
    return QDialog::eventFilter(watched, event);
}

void T_pb::keyPressEvent(QKeyEvent* event)
{
    // F4 starts the same quick search as its button.
    if (event->key() == Qt::Key_F4) {
        event->accept();
        quickSearch();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Esc never closes the main window; it only ends a quick search.
        event->accept();
        guarded([this] { m_browser->escape(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void T_pb::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent and changeEvent both call FormActivate, and m_initialised limits the loading to
    // the first of them.
    FormActivate();
}

void T_pb::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Losing activation also sends ActivationChange, so only gaining it counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void T_pb::done(int result)
{
    // The window closes also when the list's transaction cannot be ended.
    guarded([this] {
        // Saved under the user id in services.Users, before the Logout below.
        m_services.Config.LayoutIni.writeInteger(kLayoutSection, u"combo1"_s, m_ui.sortList->currentIndex());
        GridColumnWidths::save(m_ui.gridHeader, m_services.Config.LayoutIni, m_services.Users.UserId);
        // Ending the transaction would read the rest of a list nobody will see.
        if (m_products->isFetching())
            m_products->close();
        if (m_transaction->isActive())
            m_transaction->commit();
    });
    // The objects tab finishes in its own guarded call, apart from the save and commit.
    guarded([this] { m_objectsTab->finish(); });
    // However the window is left, the rights go with it.
    m_services.Users.Logout();
    m_rights = SessionRights{};
    m_editMode = false;
    QDialog::done(result);
}

} // namespace tv::app
