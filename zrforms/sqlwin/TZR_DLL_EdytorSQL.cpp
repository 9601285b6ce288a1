/*
 * Builds the SQL window: a grid over the lookup's dataset, a panel with the table-list button, two
 * date edits for :pdt1 and :pdt2, two SQL editors each with its own run button, and a read-only
 * memo for errors. Each click clears the memo, asks SqlLookup to reopen the shared dataset, and
 * shows any returned error text. The model shows whatever the dataset currently holds. The layout
 * stacks the grid (which takes all extra height) above the fixed-height panel and memo.
 */
#include "sqlwin/TZR_DLL_EdytorSQL.h"

#include "db/DatasetModel.h"
#include "look/XiButton.h"
#include "multiedit/TMultiEdit.h"
#include "sqlwin/SqlEdit.h"
#include "sqlwin/SqlLookup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

TZR_DLL_EdytorSQL::TZR_DLL_EdytorSQL(db::DbHandle handle, QWidget* parent)
    : QDialog(parent), m_lookup(std::make_unique<SqlLookup>(handle))
{
    setObjectName(u"TZR_DLL_EdytorSQL"_s);
    setModal(true);
    resize(905, 652);
    setSizeGripEnabled(true);
    setWindowTitle(u"Edytor SQL"_s);

    m_grid = new QTableView(this);
    m_grid->setObjectName(u"XDBGrid1"_s);
    // One model over the one dataset. Every query reuses that dataset, so the grid follows each
    // new result without being given a new model.
    m_model = new db::DatasetModel(m_lookup->dataset(), this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFixedHeight(200);
    auto* tables = new look::XiButton(u"Lista tabel"_s, panel);
    tables->setObjectName(u"XiButton1"_s);
    tables->setFixedWidth(97);
    auto* caption = new QLabel(u"Parametry    :pdt1"_s, panel);
    caption->setObjectName(u"Label1"_s);
    auto* caption2 = new QLabel(u":pdt2"_s, panel);
    caption2->setObjectName(u"Label2"_s);
    m_pdt1 = new records::TMultiEdit(panel);
    m_pdt1->setObjectName(u"pdt1"_s);
    m_pdt1->setMeMode(records::meDateTime);
    m_pdt2 = new records::TMultiEdit(panel);
    m_pdt2->setObjectName(u"pdt2"_s);
    m_pdt2->setMeMode(records::meDateTime);
    auto* edit1 = makeEditor(u"SynEdit1"_s);
    auto* edit2 = makeEditor(u"SynEdit2"_s);
    auto* run1 = new look::XiButton(u"Wykonaj"_s, panel);
    run1->setObjectName(u"XiButton2"_s);
    auto* run2 = new look::XiButton(u"Wykonaj"_s, panel);
    run2->setObjectName(u"XiButton3"_s);
    for (auto* run : {run1, run2})
        run->setFixedSize(97, 24);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(tables, 0, 0, Qt::AlignTop);
    auto* params = new QHBoxLayout;
    params->addWidget(caption);
    params->addWidget(m_pdt1);
    params->addWidget(caption2);
    params->addWidget(m_pdt2);
    params->addStretch(1);
    grid->addLayout(params, 0, 1, 1, 2);
    grid->addWidget(edit1, 1, 1);
    grid->addWidget(edit2, 1, 2);
    grid->addWidget(run1, 2, 1, Qt::AlignLeft);
    grid->addWidget(run2, 2, 2, Qt::AlignLeft);
    // The empty stretching column 3 keeps the editors and buttons packed to the left when the
    // dialog widens.
    grid->setColumnStretch(3, 1);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo1"_s);
    m_memo->setReadOnly(true);
    m_memo->setFixedHeight(106);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(panel);
    layout->addWidget(m_memo);

    connect(tables, &QPushButton::clicked, this, &TZR_DLL_EdytorSQL::listTables);
    // Each run button captures its own editor, so both buttons share execute() and differ only in
    // the text they send.
    connect(run1, &QPushButton::clicked, this, [this, edit1] { execute(edit1); });
    connect(run2, &QPushButton::clicked, this, [this, edit2] { execute(edit2); });
}

TZR_DLL_EdytorSQL::~TZR_DLL_EdytorSQL()
{
    // The model refers to the dataset: it goes first.
    m_grid->setModel(nullptr);
    // Deleted here rather than left to Qt's parent cleanup. Children are deleted by the QWidget
    // base destructor, which runs after m_lookup, and so after the dataset, has already been
    // destroyed.
    delete m_model;
}

QPlainTextEdit* TZR_DLL_EdytorSQL::makeEditor(const QString& name)
{
    auto* editor = new SqlEdit(this);
    editor->setObjectName(name);
    editor->setFixedSize(329, 145);
    editor->setPlainText(u"select * from "_s);
    return editor;
}

// Callers clear the memo first, so on success it stays empty. Columns are resized even after a
// failure, when the dataset has been closed.
void TZR_DLL_EdytorSQL::showOutcome(const QString& error)
{
    if (!error.isEmpty())
        m_memo->setPlainText(error);
    m_grid->resizeColumnsToContents();
}

void TZR_DLL_EdytorSQL::listTables()
{
    m_memo->clear();
    showOutcome(m_lookup->listTables());
}

void TZR_DLL_EdytorSQL::execute(QPlainTextEdit* editor)
{
    m_memo->clear();
    // The two edits' day-count values go in as pdt1 and pdt2 whether or not the statement uses
    // them.
    showOutcome(m_lookup->run(editor->toPlainText(), m_pdt1->vDateTime(), m_pdt2->vDateTime()));
}

} // namespace tv::zrforms
