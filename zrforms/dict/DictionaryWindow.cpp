/*
 * The base of the dictionary pick windows. It owns a connection that adopts the host's database
 * handle, read and write transactions, and a browse dataset that lists the entries. The helpers
 * here build the grid, the add, edit and remove panel and the OK and Anuluj buttons. The first
 * show reads the list through reread, which calls prepareList before opening and listRead after,
 * and the grid's current row is kept in step with the dataset's in both directions. OK or a double
 * click ends with kResultOk and Anuluj with 0; callers then read currentId and currentText. The
 * destructor rolls back any transaction still open.
 */
#include "DictionaryWindow.h"

#include "DictionaryButtons.h"
#include "db/BrowseDataset.h"
#include "db/DatasetModel.h"
#include "db/DisabledControls.h"
#include "db/FbError.h"
#include "look/XiButton.h"
#include "ui/TZR_Tools.h"
#include "ui/VdxSet.h"
#include "util/AppError.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

DictionaryWindow::DictionaryWindow(db::DbHandle mainDb, int type, QWidget* parent)
    : QDialog(parent), m_list(std::make_unique<db::BrowseDataset>(m_connection, m_readTransaction)),
      m_type(type)
{
    // A zero handle leaves the connection unadopted, so the first read fails and showEvent shows
    // why.
    if (mainDb != 0)
        m_connection.adopt(mainDb);
}

DictionaryWindow::~DictionaryWindow()
{
    // The windows built on this one are gone by now; closing the list must
    // not call their slots.
    disconnect(m_list.get(), nullptr, this, nullptr);
    // The list is closed before the transactions it reads through are rolled back.
    m_list->close();
    // Nothing of the window stays open in the host's connection.
    for (db::FbTransaction* t : {&m_readTransaction, &m_writeTransaction}) {
        // A failed rollback is ignored, so the destructor cannot throw over a broken connection.
        try {
            if (t->isActive())
                t->rollback();
        } catch (const db::FbError&) {
        }
    }
}

QTableView* DictionaryWindow::buildGrid(int style, const QList<std::pair<QString, QString>>& columns)
{
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"XDBGrid1"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui::TZR_Tools().SetupGrid(m_grid, style, true);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Highlight, Qt::blue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_grid->setPalette(palette);
    m_model = new db::DatasetModel(*m_list, this);
    QList<db::DatasetModel::Column> shown;
    // Each pair is a field name and its caption, in display order.
    for (const auto& [field, caption] : columns)
        shown.append({field, caption});
    m_model->setColumns(shown);
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A row the dataset is already on is skipped, so this handler and the one below do
                // not keep moving each other.
                if (current.isValid() && current.row() != m_list->recNo())
                    m_model->setCurrentRow(current.row());
            });
    connect(m_list.get(), &db::BrowseDataset::currentChanged, this, [this](int row) {
        // A negative row, meaning no current record, leaves the grid's current index as it is.
        if (row >= 0 && m_grid->currentIndex().row() != row)
            m_grid->setCurrentIndex(m_model->index(row, 0));
    });
    // A double click picks the row the same way OK does.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { done(kResultOk); });
    return m_grid;
}

void DictionaryWindow::setColumnTitle(int column, const QString& title)
{
    QList<db::DatasetModel::Column> columns = m_model->columns();
    // An out-of-range column is ignored.
    if (column < 0 || column >= columns.size())
        return;
    columns[column].caption = title;
    m_model->setColumns(columns);
}

QFrame* DictionaryWindow::addEditPanel(QBoxLayout* layout, bool shown)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* add = dictionaryButton(u"XiButton1"_s, u"dodaj"_s, panel, row);
    auto* edit = dictionaryButton(u"XiButton2"_s, u"edytuj"_s, panel, row);
    auto* remove = dictionaryButton(u"XiButton3"_s, u"usuń"_s, panel, row);
    row->addStretch(1);
    // The buttons are built either way; shown only sets whether the panel is visible.
    panel->setVisible(shown);
    layout->addWidget(panel);
    connect(add, &QPushButton::clicked, this, [this] { this->add(); });
    connect(edit, &QPushButton::clicked, this, [this] { this->edit(); });
    connect(remove, &QPushButton::clicked, this, [this] { this->remove(); });
    return panel;
}

void DictionaryWindow::addPickButtons(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    auto* ok = dictionaryButton(u"XiButton4"_s, u"OK"_s, this, row);
    auto* cancel = dictionaryButton(u"XiButton5"_s, u"Anuluj"_s, this, row);
    row->addStretch(1);
    layout->addLayout(row);
    // OK is the only default button, so Enter picks the row.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(kResultOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

int DictionaryWindow::currentId() const
{
    // Gives 0 when the list is closed or empty; the exports read that as no choice.
    return m_list->isOpen() && !m_list->isEmpty() ? m_list->asInt(u"ID"_s) : 0;
}

QString DictionaryWindow::currentText(const QString& field) const
{
    return m_list->isOpen() && !m_list->isEmpty() ? m_list->asString(field) : QString();
}

void DictionaryWindow::reread(int id)
{
    if (m_readTransaction.isActive())
        m_readTransaction.commit();
    m_list->close();
    prepareList(*m_list);
    {
        // DisabledControls is held only for this block, while the list opens and locates, and is
        // released before the grid is moved.
        db::DisabledControls held(*m_list);
        m_list->open();
        // With id 0 the list stays where open left it; otherwise it is moved to the row with that
        // id.
        if (id != 0)
            m_list->locateId(id);
    }
    // The grid is moved only when there is a row; an empty list leaves the grid with no current
    // index.
    if (!m_list->isEmpty())
        m_grid->setCurrentIndex(m_model->index(m_list->recNo(), 0));
    listRead();
}

void DictionaryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::VdxSet::vsCentreOnForm(this);
    // Only the first show reads the list; showing the window again keeps the list as it is.
    if (m_read)
        return;
    // Set before reading, so a failed first read is not retried on the next show.
    m_read = true;
    try {
        reread(0);
    } catch (...) {
        // No usable connection: the window stays, empty, with the reason shown.
        showRefusal(std::current_exception());
    }
}

void DictionaryWindow::showRefusal(const std::exception_ptr& error)
{
    QString message;
    try {
        // Rethrowing lets each catch below choose the message for its type.
        std::rethrow_exception(error);
    } catch (const db::FbError& e) {
        // A database refusal gets a fixed lead line before the driver's message.
        message = u"Operacja na bazie danych nie powiodła się:\n\n"_s + e.message();
    } catch (const util::AppError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    }
    ui::VdxSet::Dok1(message, false, kScheme);
}

} // namespace tv::zrforms
