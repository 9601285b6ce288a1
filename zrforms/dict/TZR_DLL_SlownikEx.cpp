/*
 * Builds the grouped dictionary window: a group filter and a sort choice above a three-column
 * grid. Both feed prepareList, which picks the list statement and its parameters before each
 * re-read. Changing either one calls reload, which re-reads and stays on the current entry. Adding
 * and editing run the entry editor with a saver that inserts or updates through the store. The
 * filter's button and the editor's group button both open the simple dictionary of the group type.
 */
#include "TZR_DLL_SlownikEx.h"

#include "TZR_DLL_Slownik1.h"
#include "TZR_DLL_SlownikEx_Edit.h"
#include "db/BrowseDataset.h"
#include "filter/TMultiFiltr.h"
#include "ui/VdxSet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

TZR_DLL_SlownikEx::TZR_DLL_SlownikEx(db::DbHandle mainDb, const GroupedWindowCall& call, QWidget* parent)
    : DictionaryWindow(mainDb, call.type, parent), m_call(call)
{
    setObjectName(u"TZR_DLL_SlownikEx"_s);
    setWindowTitle(call.caption);
    resize(640, 460);
    auto* layout = new QVBoxLayout(this);

    // hideEditing hides the add, edit and delete panel.
    addEditPanel(layout, !call.hideEditing);

    auto* filters = new QHBoxLayout;
    m_groupFilter = new records::TMultiFiltr(this);
    m_groupFilter->setObjectName(u"MultiFiltr1"_s);
    m_groupFilter->setFCaption(u"Grupa"_s);
    m_groupFilter->setFWidth(260);
    filters->addWidget(m_groupFilter);
    filters->addStretch(1);
    m_sort = new QComboBox(this);
    m_sort->setObjectName(u"ComboBox1"_s);
    // The two labels name the two orders; prepareList passes the chosen index to the list
    // statement.
    m_sort->addItems({call.phraseTitle + u",Grupa"_s, u"Grupa, "_s + call.phraseTitle});
    m_sort->setCurrentIndex(0);
    filters->addWidget(m_sort);
    layout->addLayout(filters);

    layout->addWidget(
        buildGrid(1, {{u"FRAZA"_s, call.phraseTitle}, {u"GRUPA"_s, u"GRUPA"_s}, {u"UWAGI"_s, u"UWAGI"_s}}),
        1);
    // The phrase is what the user looks for: it gets the room.
    grid()->setColumnWidth(0, 280);
    grid()->setColumnWidth(1, 150);
    addPickButtons(layout);

    // The opening group is set before the signals are connected, so it does not trigger a reload.
    if (!call.initialGroup.isEmpty())
        m_groupFilter->SetValue(call.initialGroup, 0);

    connect(m_groupFilter, &records::TMultiFiltr::OnB1Click, this, &TZR_DLL_SlownikEx::chooseGroup);
    connect(m_groupFilter, &records::TMultiFiltr::OnB2Click, this, &TZR_DLL_SlownikEx::reload);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &TZR_DLL_SlownikEx::reload);
    // Until this line reload returns at once, so nothing built above can start a re-read during
    // construction.
    m_reloadSuppressed = false;
}

void TZR_DLL_SlownikEx::prepareList(db::BrowseDataset& list)
{
    // The gr parameter is set only when the filter has a value, since only then is the filtered
    // statement chosen.
    const bool filtered = m_groupFilter->HasValue();
    list.setSql(DictionaryStore::groupedListSql(filtered, m_sort->currentIndex()));
    list.param(u"nr"_s).setInt(type());
    if (filtered)
        list.param(u"gr"_s).setString(m_groupFilter->ValueText());
}

void TZR_DLL_SlownikEx::reload()
{
    if (m_reloadSuppressed)
        return;
    try {
        // Re-reads toward the current entry's id; on an empty list that id is 0, which means the
        // first row.
        reread(currentId());
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

void TZR_DLL_SlownikEx::chooseGroup()
{
    // A cancelled or empty pick gives id 0 and leaves the filter as it was.
    const DictionaryChoice choice = TZR_DLL_Slownik1::pick(handle(), m_call.groupType, m_call.groupTitle,
                                                           m_call.groupShowPanel, m_call.groupShowEdit, this);
    if (choice.id == 0)
        return;
    // The filter keeps both the picked group's text, which later becomes gr, and its id.
    m_groupFilter->SetValue(choice.text, choice.id);
    reload();
}

bool TZR_DLL_SlownikEx::runEditor(const QString& caption, const GroupedEntry& start, int id)
{
    TZR_DLL_SlownikEx_Edit editor(
        caption, m_call.phraseTitle,
        {handle(), m_call.groupType, m_call.groupTitle, m_call.groupShowPanel, m_call.groupShowEdit}, this);
    editor.setEntry(start);
    int saved = id;
    // saved is captured by reference. After an insert it holds the new id. If an insert is
    // refused, saved stays 0, so a second OK still inserts.
    editor.setSaver([this, &saved](const GroupedEntry& entry) {
        if (saved == 0)
            saved = store().insertGrouped(type(), entry);
        else
            store().updateGrouped(saved, entry);
    });
    const bool ok = editor.exec() == TZR_DLL_SlownikEx_Edit::kResultOk;
    // Re-centres this window whether the editor was confirmed or cancelled.
    ui::VdxSet::vsCentreOnForm(this);
    // Only a confirmed editor re-reads, and the list then moves to the saved entry.
    if (ok)
        reread(saved);
    return ok;
}

void TZR_DLL_SlownikEx::add()
{
    try {
        // Errors outside the editor's own save, such as one from the re-read, are shown here.
        runEditor(u"Dodaj"_s, {}, 0);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

void TZR_DLL_SlownikEx::edit()
{
    const int id = currentId();
    if (id == 0)
        return;
    try {
        // The editor starts from the current row's phrase, group and remarks.
        runEditor(u"Edytuj"_s, {currentText(u"FRAZA"_s), currentText(u"GRUPA"_s), currentText(u"UWAGI"_s)},
                  id);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

void TZR_DLL_SlownikEx::remove()
{
    const int id = currentId();
    if (id == 0)
        return;
    const QString phrase = list().value(list().recNo(), 2).toString();
    // A single confirmation before deleting.
    if (!ui::VdxSet::Dtaknie1(u"usunąć "_s + phrase, 0))
        return;
    try {
        store().deleteById(id, u"slownikex"_s);
        reread(0);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

} // namespace tv::zrforms
