/*
 * Lists a product's documents from the separate file database, with buttons to add, edit, delete,
 * run and save them to disk. ensureDataset creates the dataset, its transaction and the grid the
 * first time the file database is connected; until then the left column holds only the buttons and
 * a stretch. Edits go through the file store's EditFile and deletes through the configured file
 * query. run and save route the store's progress callback to a progress window for the length of
 * the call. Successful actions are logged with an edit or a use kind.
 */
#include "FilesTab.h"

#include "ProductTabsHost.h"
#include "TabGrid.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"
#include "ui/TransferProgress.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

FilesTab::FilesTab(TVostekPlus& services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setObjectName(u"FilesTab"_s);
    setAccessibleName(u"Magazyn dokumentów"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    m_left = new QVBoxLayout;
    const TabGrid::EditRow buttons = TabGrid::editRow(u"File"_s, this);
    m_editButtons = buttons.panel;
    auto* add = buttons.add;
    auto* edit = buttons.edit;
    auto* remove = buttons.remove;
    m_left->addWidget(m_editButtons);
    // The stretch at index 1 keeps the buttons at the top until ensureDataset replaces it with the
    // grid.
    m_left->addStretch(1);
    row->addLayout(m_left, 1);
    auto* right = new QVBoxLayout;
    auto* run = TabGrid::button(u"XiButtonFileRun"_s, u"Uruchom plik"_s, this);
    auto* save = TabGrid::button(u"XiButtonFileSave"_s, u"Zapisz plik na dysk"_s, this);
    right->addWidget(run);
    right->addWidget(save);
    right->addStretch(1);
    row->addLayout(right);

    connect(add, &QPushButton::clicked, this, [this] { guarded([this] { this->add(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { guarded([this] { this->edit(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { this->remove(); }); });
    connect(run, &QPushButton::clicked, this, [this] { guarded([this] { this->run(); }); });
    connect(save, &QPushButton::clicked, this, [this] { guarded([this] { this->save(); }); });
    setEditMode(false);
}

FilesTab::~FilesTab() = default;

bool FilesTab::ensureDataset()
{
    // Built once; later calls reuse the same dataset and grid.
    if (m_dataset)
        return true;
    db::FbConnection* fileDb = m_services.Config.FileDb;
    // With no file database, or one that is not connected, the tab stays empty and callers return
    // early.
    if (!fileDb || !fileDb->isConnected())
        return false;
    m_transaction = std::make_unique<db::FbTransaction>(*fileDb);
    m_dataset = std::make_unique<db::BrowseDataset>(*fileDb, *m_transaction);
    m_grid = TabGrid::create(u"XDBGridFile"_s, *m_dataset,
                             {{u"NAZWA"_s, u"Nazwa"_s},
                              {u"UWAGI"_s, u"Uwagi"_s},
                              {u"ORGFILENAME"_s, u"Org nazwa pliku"_s},
                              {u"ROZMIAR"_s, u"Rozmiar"_s},
                              {u"ALEVEL"_s, u"PD"_s}},
                             this);
    // Index 1 is the stretch added in the constructor. It is taken out so the grid, added with
    // stretch 1, fills that space.
    m_left->removeItem(m_left->itemAt(1));
    m_left->addWidget(m_grid, 1);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { guarded([this] { run(); }); });
    // Applies the edit mode stored before the grid existed, so the extra columns match the
    // buttons.
    setEditMode(m_editMode);
    return true;
}

void FilesTab::setEditMode(bool on)
{
    m_editMode = on;
    m_editButtons->setVisible(on);
    // The grid may not exist yet. m_editMode is kept so that ensureDataset can apply it later.
    if (m_grid)
        TabGrid::showFields(m_grid, {u"ORGFILENAME"_s, u"ROZMIAR"_s, u"ALEVEL"_s}, on);
}

void FilesTab::refresh(int productId)
{
    // Stored even when no dataset can be made, so a later add still knows the product.
    m_productId = productId;
    if (!ensureDataset())
        return;
    // Without a product the store's list would hold every stored file.
    if (productId == 0) {
        m_dataset->close();
        return;
    }
    m_services.Files.FileList(*m_dataset, productId);
}

QString FilesTab::currentName() const
{
    return m_dataset && !m_dataset->isEmpty() ? m_dataset->asString(u"NAZWA"_s) : QString();
}

void FilesTab::log(int kind, const QString& text)
{
    m_services.Log.Write(kind, m_services.Users.FullName, text);
}

void FilesTab::add()
{
    // EditFile gets mode 0 with the product id to add; edit passes mode 1 with the file id.
    if (m_productId == 0 || !ensureDataset())
        return;
    if (!m_services.Files.EditFile(0, m_productId))
        return;
    refresh(m_productId);
    log(kEditLogKind, u"Dodawanie pliku "_s);
}

void FilesTab::edit()
{
    if (!m_dataset || m_dataset->isEmpty())
        return;
    const int id = m_dataset->asInt(u"ID"_s);
    if (!m_services.Files.EditFile(1, id))
        return;
    // Re-reads the list directly and relocates to the edited id, so the cursor stays on that file.
    m_services.Files.FileList(*m_dataset, m_productId);
    sql::MysysSql().LocateId(*m_dataset, id);
    log(kEditLogKind, u"Edycja pliku "_s);
}

void FilesTab::remove()
{
    if (!m_dataset || m_dataset->isEmpty() || !m_host)
        return;
    const int id = m_dataset->asInt(u"ID"_s);
    if (!m_host->confirm(u"Usunąć rekord "_s + currentName()))
        return;
    db::FbQuery* query = m_services.Config.FileQuery;
    // Without a configured file query, the delete is skipped after the confirmation.
    if (!query)
        return;
    // A refused delete reaches the user, unlike DeleteById's silent rollback.
    query->runFresh(u"delete from pliki where id = :id"_s,
                    [id](db::FbQuery& q) { q.param(u"id"_s).setValue(id); });
    refresh(m_productId);
    log(kEditLogKind, u"Usunięcie pliku "_s);
}

void FilesTab::run()
{
    if (!m_dataset || m_dataset->isEmpty())
        return;
    const QString name = currentName();
    // progress lives for this call. The scope guard, declared after it, runs first and clears the
    // store's callback on every exit, including an exception.
    ui::TransferProgress progress(u"Odczyt pliku z bazy..."_s, window());
    m_services.Files.progress = progress.report();
    const auto clear = qScopeGuard([this] { m_services.Files.progress = {}; });
    // An empty result means nothing was run, and nothing is logged.
    if (!m_services.Files.RunFile(m_dataset->asInt(u"ID"_s)).isEmpty())
        log(kUseLogKind, u"Uruchomienie pliku "_s + name);
}

void FilesTab::save()
{
    if (!m_dataset || m_dataset->isEmpty())
        return;
    const QString name = currentName();
    ui::TransferProgress progress(u"Zapis pliku na dysk..."_s, window());
    m_services.Files.progress = progress.report();
    const auto clear = qScopeGuard([this] { m_services.Files.progress = {}; });
    if (!m_services.Files.SaveFileToDisk(m_dataset->asInt(u"ID"_s), window()).isEmpty())
        log(kUseLogKind, u"Kopiowanie pliku "_s + name);
}

} // namespace tv::app
