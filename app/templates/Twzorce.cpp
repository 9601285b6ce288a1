/*
 * Shows the template list in its own transaction: names in a grid, and the current template's text
 * in a highlighted preview that follows the dataset's current row. The list is read on the first
 * show. Add and edit open Twzorce_edit, whose saver writes through TemplateStore on the main
 * query; the list is then reread and the saved id found again. Delete goes through the record
 * form. choose runs the dialog and returns the preview text on OK.
 */
#include "Twzorce.h"

#include "TemplateStore.h"
#include "Twzorce_edit.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "db/DatasetModel.h"
#include "db/DisabledControls.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "objects/DescriptionHighlighter.h"
#include "objects/MemoCommands.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"
#include "ui/VdxSet.h"
#include "ui/WaitCursor.h"
#include "util/AppError.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
// Five minutes in milliseconds, given to the list's transaction as its rollback timeout.
constexpr int kIdleRollbackMs = 5 * 60 * 1000;

look::XiButton* button(const QString& name, const QString& text, QWidget* parent, QBoxLayout* layout)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

// Throws instead of dereferencing a null connection, so construction fails before any member uses
// it.
db::FbConnection& mainDb(TVostekPlus& services)
{
    if (!services.Config.MainDb)
        throw util::AppError(u"Brak połączenia z bazą danych."_s);
    return *services.Config.MainDb;
}

} // namespace

Twzorce::Twzorce(TVostekPlus& services, QWidget* parent)
    : QDialog(parent), m_services(services),
      m_transaction(std::make_unique<db::FbTransaction>(mainDb(services))),
      m_templates(std::make_unique<db::BrowseDataset>(mainDb(services), *m_transaction))
{
    setObjectName(u"Twzorce"_s);
    setWindowTitle(u"wzorce"_s);
    resize(800, 500);
    m_transaction->setRollbackOnTimeout(kIdleRollbackMs);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* add = button(u"XiButton1"_s, u"Dodaj"_s, this, top);
    auto* edit = button(u"XiButton2"_s, u"Edytuj"_s, this, top);
    auto* remove = button(u"XiButton3"_s, u"Usuń"_s, this, top);
    top->addStretch(1);
    layout->addLayout(top);

    auto* splitter = new QSplitter(this);
    m_grid = new QTableView(splitter);
    m_grid->setObjectName(u"XDBGrid1"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_services.Tools.SetupGrid(m_grid, 1, false);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Highlight, Qt::blue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_grid->setPalette(palette);
    m_model = new db::DatasetModel(*m_templates, this);
    m_model->setColumns({{u"NAZWA"_s, u"Nazwa"_s}});
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_preview = new QPlainTextEdit(splitter);
    m_preview->setObjectName(u"AdvMemo1"_s);
    DescriptionHighlighter::attach(m_preview);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* ok = button(u"XiButtonOK"_s, u"OK"_s, this, bottom);
    auto* cancel = button(u"XiButtonCancel"_s, u"Anuluj"_s, this, bottom);
    layout->addLayout(bottom);

    connect(add, &QPushButton::clicked, this, [this] { guarded([this] { this->add(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { guarded([this] { this->edit(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { this->remove(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { done(kResultOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    // With the handler below, this keeps grid and dataset on one row. The recNo and row checks
    // stop the round trip after one step.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_templates->recNo())
                    m_model->setCurrentRow(current.row());
            });
    connect(m_templates.get(), &db::BrowseDataset::currentChanged, this, [this](int row) {
        if (row >= 0 && m_grid->currentIndex().row() != row)
            m_grid->setCurrentIndex(m_model->index(row, 0));
        // Every move of the dataset refreshes the preview.
        showCurrent();
    });
}

Twzorce::~Twzorce() = default;

std::optional<QString> Twzorce::choose(TVostekPlus& services, QWidget* owner)
{
    Twzorce list(services, owner);
    // Any result other than kResultOk, including closing the window, returns nothing.
    if (list.exec() != kResultOk)
        return std::nullopt;
    // The preview is returned, not the stored text, so changes typed there are included.
    return list.previewText();
}

QString Twzorce::previewText() const
{
    return m_preview->toPlainText();
}

void Twzorce::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::VdxSet::vsCentreOnForm(this);
    // The list is read only on the first show; later shows keep the current row.
    if (m_read)
        return;
    m_read = true;
    guarded([this] { sort(); });
}

void Twzorce::sort()
{
    // An open transaction is committed before the dataset is closed and reopened on the list
    // query, ordered by upper-cased name.
    if (m_transaction->isActive())
        m_transaction->commit();
    m_templates->close();
    m_templates->setSql(QString::fromUtf16(TemplateStore::kListSql));
    {
        // held lasts only for the open; its scope ends before showCurrent runs.
        db::DisabledControls held(*m_templates);
        m_templates->open();
    }
    showCurrent();
}

void Twzorce::showCurrent()
{
    // An empty list clears the preview.
    m_preview->setPlainText(m_templates->isEmpty() ? QString() : m_templates->asString(u"STXT"_s));
}

void Twzorce::rereadAt(int id)
{
    sort();
    sql::MysysSql().LocateId(*m_templates, id);
    showCurrent();
    m_grid->setFocus();
}

void Twzorce::add()
{
    Twzorce_edit editor(this);
    editor.memoCommands().setPhraseDictionary(m_services.Dictionaries);
    editor.setWindowTitle(u"Dodaj nowy wzorzec"_s);
    // A new template starts as a single space, not empty text.
    editor.setText(u" "_s);
    int id = 0;
    // The saver stores the new id in id. When the editor is cancelled, the return below skips the
    // reread, so the 0 is never used.
    editor.setSaver([this, &id](const QString& name, const QString& text) {
        id = TemplateStore::insert(*m_services.Config.MainQuery, name, text);
    });
    if (editor.exec() != Twzorce_edit::kResultOk)
        return;
    rereadAt(id);
}

void Twzorce::edit()
{
    if (m_templates->isEmpty())
        return;
    // The id is read from the first column of the current row.
    const int id = m_templates->value(m_templates->recNo(), 0).toInt();
    Twzorce_edit editor(this);
    editor.memoCommands().setPhraseDictionary(m_services.Dictionaries);
    editor.setWindowTitle(u"Edytuj wzorzec"_s);
    editor.setText(m_templates->asString(u"STXT"_s));
    editor.setName(m_templates->asString(u"NAZWA"_s));
    // The id is captured by value from the row that was current when the editor opened.
    editor.setSaver([this, id](const QString& name, const QString& text) {
        ui::WaitCursor wait;
        TemplateStore::update(*m_services.Config.MainQuery, id, name, text);
    });
    if (editor.exec() != Twzorce_edit::kResultOk)
        return;
    rereadAt(id);
}

void Twzorce::remove()
{
    // The record form asks about and deletes the current row, naming it by its nazwa column. The
    // list is reread only when it returns true.
    if (m_services.RecordForm.RecordDelete(*m_templates, u"nazwa"_s, u"p_wzorce"_s)) {
        sort();
        m_grid->setFocus();
    }
}

} // namespace tv::app
