/*
 * Shows the current product's links in a grid with add, edit, delete and open buttons. The members
 * are built in order: transaction, then dataset, then a LinkList over the dataset and the caller's
 * query. The tab keeps the UI flow and leaves the SQL to LinkList. Add and edit open a TLinki
 * editor whose callback does the insert or update; after OK the list is re-read and the cursor
 * moved to that row.
 */
#include "LinksTab.h"

#include "ProductTabsHost.h"
#include "TLinki.h"
#include "TabGrid.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "sql/MysysSql.h"
#include "ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

LinksTab::LinksTab(TVostekPlus& services, db::FbConnection& mainDb, db::FbQuery& query, QWidget* parent)
    : QWidget(parent), m_transaction(std::make_unique<db::FbTransaction>(mainDb)),
      m_dataset(std::make_unique<db::BrowseDataset>(mainDb, *m_transaction)),
      m_list(std::make_unique<LinkList>(services, *m_dataset, query))
{
    setObjectName(u"LinksTab"_s);
    setAccessibleName(u"Linki"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    const TabGrid::EditRow buttons = TabGrid::editRow(u"Link"_s, this);
    m_editButtons = buttons.panel;
    auto* add = buttons.add;
    auto* edit = buttons.edit;
    auto* remove = buttons.remove;
    left->addWidget(m_editButtons);
    m_grid = TabGrid::create(
        u"XDBGridL"_s, *m_dataset,
        {{u"NAZWA"_s, u"Nazwa"_s}, {u"LINK"_s, u"Link"_s}, {u"UWAGI"_s, u"Uwagi"_s}, {u"ALEVEL"_s, u"PD"_s}},
        this);
    left->addWidget(m_grid, 1);
    row->addLayout(left, 1);
    auto* open = TabGrid::button(u"XiButtonLinkOpen"_s, u"Otwórz "_s, this);
    row->addWidget(open, 0, Qt::AlignTop);

    connect(add, &QPushButton::clicked, this, [this] { guarded([this] { this->add(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { guarded([this] { this->edit(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { this->remove(); }); });
    connect(open, &QPushButton::clicked, this, [this] { guarded([this] { openLink(); }); });
    // A double-click opens the link, the same as the button.
    connect(m_grid, &QTableView::doubleClicked, this, [this] { guarded([this] { openLink(); }); });
    setEditMode(false);
}

LinksTab::~LinksTab() = default;

void LinksTab::setEditMode(bool on)
{
    m_editButtons->setVisible(on);
    // The LINK and ALEVEL columns show only in edit mode.
    TabGrid::showFields(m_grid, {u"LINK"_s, u"ALEVEL"_s}, on);
}

void LinksTab::refresh(int productId)
{
    m_productId = productId;
    const ui::WaitCursor wait;
    // Filtered by the level last given to setLevel.
    m_list->sort_link(productId, m_level);
}

void LinksTab::add()
{
    if (m_productId == 0)
        return;
    const int productId = m_productId;
    // The callback fills newId by reference and leaves it 0 when no save ran.
    int newId = 0;
    TLinki editor(
        u" Dodaj obiekt"_s, {}, [&](const LinkInput& input) { newId = m_list->insert(productId, input); },
        this);
    // Any result other than kResultOk skips the re-read and leaves the list as it was.
    if (editor.exec() != TLinki::kResultOk)
        return;
    refresh(productId);
    // The re-read moves the cursor, so the new row is located afterwards.
    sql::MysysSql().LocateId(*m_dataset, newId);
}

void LinksTab::edit()
{
    if (m_dataset->isEmpty())
        return;
    const int id = m_dataset->asInt(u"ID"_s);
    // The editor starts from the current row's values.
    TLinki editor(
        u" Edytuj obiekt"_s, m_list->current(), [&](const LinkInput& input) { m_list->update(id, input); },
        this);
    if (editor.exec() != TLinki::kResultOk)
        return;
    refresh(m_productId);
    sql::MysysSql().LocateId(*m_dataset, id);
}

void LinksTab::remove()
{
    if (m_dataset->isEmpty() || !m_host)
        return;
    // Re-read only when the host reports the delete as done.
    if (m_host->deleteRecord(*m_dataset, u"nazwa"_s, u"p_linki"_s))
        refresh(m_productId);
}

void LinksTab::openLink()
{
    m_list->open();
}

} // namespace tv::app
