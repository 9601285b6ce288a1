/*
 * Builds the memo dictionary window: a list of names above a read-only text pane, split evenly.
 * The pane follows the current row through the dataset's currentChanged signal, and after each
 * re-read through listRead. Adding and editing run the memo editor with a saver that inserts or
 * updates through the store. A confirmed editor is followed by a re-read onto the saved entry.
 */
#include "TZR_DLL_SlownikMemo.h"

#include "TZR_DLL_SlownikMemo_Edit.h"
#include "db/BrowseDataset.h"
#include "ui/VdxSet.h"

#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

TZR_DLL_SlownikMemo::TZR_DLL_SlownikMemo(db::DbHandle mainDb, const QString& title, int type, bool showPanel,
                                         QWidget* parent)
    : DictionaryWindow(mainDb, type, parent)
{
    setObjectName(u"TZR_DLL_SlownikMemo"_s);
    setWindowTitle(title);
    resize(560, 520);
    auto* layout = new QVBoxLayout(this);
    addEditPanel(layout, showPanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(buildGrid(1, {{u"NAME"_s, u"Nazwa"_s}}));
    m_text = new QPlainTextEdit(splitter);
    m_text->setObjectName(u"Memo1"_s);
    // Read-only, because changes go through the editor.
    m_text->setReadOnly(true);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    addPickButtons(layout);

    connect(&list(), &db::BrowseDataset::currentChanged, this, &TZR_DLL_SlownikMemo::showCurrent);
}

void TZR_DLL_SlownikMemo::prepareList(db::BrowseDataset& list)
{
    list.setSql(DictionaryStore::memoListSql());
    list.param(u"nr"_s).setInt(type());
}

void TZR_DLL_SlownikMemo::listRead()
{
    showCurrent();
}

void TZR_DLL_SlownikMemo::showCurrent()
{
    m_text->setPlainText(currentText(u"SX"_s));
}

void TZR_DLL_SlownikMemo::runEditor(const QString& caption, const QString& name, const QString& text, int id)
{
    TZR_DLL_SlownikMemo_Edit editor(caption, this);
    editor.setEntry(name, text);
    int saved = id;
    // saved starts as the caller's id; an insert stores the new id there for the re-read below.
    editor.setSaver([this, &saved](const QString& newName, const QString& newText) {
        if (saved == 0)
            saved = store().insertMemo(type(), newName, newText);
        else
            store().updateMemo(saved, newName, newText);
    });
    // A cancelled editor saves nothing and leaves the list as it is.
    if (editor.exec() != TZR_DLL_SlownikMemo_Edit::kResultOk)
        return;
    try {
        reread(saved);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

void TZR_DLL_SlownikMemo::add()
{
    runEditor(u"Dodaj"_s, {}, {}, 0);
}

void TZR_DLL_SlownikMemo::edit()
{
    const int id = currentId();
    if (id != 0)
        runEditor(u"Edytuj"_s, currentText(u"NAME"_s), currentText(u"SX"_s), id);
}

void TZR_DLL_SlownikMemo::remove()
{
    const int id = currentId();
    // id is checked first, so no confirmation is asked on an empty list.
    if (id == 0 || !ui::VdxSet::Dtaknie1(u"usunąć "_s + currentText(u"NAME"_s), 0))
        return;
    try {
        store().deleteById(id, u"sspec"_s);
        // Re-reads to the first row, as the deleted entry is gone.
        reread(0);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

} // namespace tv::zrforms
