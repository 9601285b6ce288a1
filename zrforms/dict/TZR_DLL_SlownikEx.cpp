#include "TZR_DLL_SlownikEx.h"

#include "TZR_DLL_Slownik1.h"
#include "TZR_DLL_SlownikEx_Edit.h"
#include "db/BrowseDataset.h"
#include "filter/TMultiFiltr.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
look::XiButton* button(const QString& name, const QString& text, QWidget* parent, QBoxLayout* layout)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}
} // namespace

TZR_DLL_SlownikEx::TZR_DLL_SlownikEx(db::DbHandle mainDb, const GroupedWindowCall& call, QWidget* parent)
    : DictionaryWindow(mainDb, call.type, parent), m_call(call)
{
    setObjectName(u"TZR_DLL_SlownikEx"_s);
    setWindowTitle(call.caption);
    resize(640, 460);
    auto* layout = new QVBoxLayout(this);

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"Panel1"_s);
    auto* panel = new QHBoxLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* add = button(u"XiButton1"_s, u"dodaj"_s, m_panel, panel);
    auto* edit = button(u"XiButton2"_s, u"edytuj"_s, m_panel, panel);
    auto* remove = button(u"XiButton3"_s, u"usuń"_s, m_panel, panel);
    panel->addStretch(1);
    m_panel->setVisible(!call.hideEditing);
    layout->addWidget(m_panel);

    auto* filters = new QHBoxLayout;
    m_groupFilter = new records::TMultiFiltr(this);
    m_groupFilter->setObjectName(u"MultiFiltr1"_s);
    m_groupFilter->setFCaption(u"Grupa"_s);
    m_groupFilter->setFWidth(260);
    filters->addWidget(m_groupFilter);
    filters->addStretch(1);
    m_sort = new QComboBox(this);
    m_sort->setObjectName(u"ComboBox1"_s);
    m_sort->addItems({call.phraseTitle + u",Grupa"_s, u"Grupa, "_s + call.phraseTitle});
    m_sort->setCurrentIndex(0);
    filters->addWidget(m_sort);
    layout->addLayout(filters);

    layout->addWidget(
        buildGrid(1, {{u"FRAZA"_s, call.phraseTitle}, {u"GRUPA"_s, u"GRUPA"_s}, {u"UWAGI"_s, u"UWAGI"_s}}),
        1);
    auto* bottom = new QHBoxLayout;
    auto* ok = button(u"XiButton4"_s, u"OK"_s, this, bottom);
    auto* cancel = button(u"XiButton5"_s, u"Anuluj"_s, this, bottom);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    ok->setDefault(true);

    if (!call.initialGroup.isEmpty())
        m_groupFilter->SetValue(call.initialGroup, 0);

    connect(add, &QPushButton::clicked, this, &TZR_DLL_SlownikEx::add);
    connect(edit, &QPushButton::clicked, this, &TZR_DLL_SlownikEx::edit);
    connect(remove, &QPushButton::clicked, this, &TZR_DLL_SlownikEx::remove);
    connect(m_groupFilter, &records::TMultiFiltr::OnB1Click, this, &TZR_DLL_SlownikEx::chooseGroup);
    connect(m_groupFilter, &records::TMultiFiltr::OnB2Click, this, &TZR_DLL_SlownikEx::reload);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &TZR_DLL_SlownikEx::reload);
    connect(ok, &QPushButton::clicked, this, [this] { done(kResultOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    m_reloadSuppressed = false;
}

void TZR_DLL_SlownikEx::prepareList(db::BrowseDataset& list)
{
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
        reread(currentId());
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

void TZR_DLL_SlownikEx::chooseGroup()
{
    const DictionaryChoice choice = TZR_DLL_Slownik1::pick(handle(), m_call.groupType, m_call.groupTitle,
                                                           m_call.groupShowPanel, m_call.groupShowEdit, this);
    if (choice.id == 0)
        return;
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
    editor.setSaver([this, &saved](const GroupedEntry& entry) {
        if (saved == 0)
            saved = store().insertGrouped(type(), entry);
        else
            store().updateGrouped(saved, entry);
    });
    const bool ok = editor.exec() == TZR_DLL_SlownikEx_Edit::kResultOk;
    ui::VdxSet::vsCentreOnForm(this);
    if (ok)
        reread(saved);
    return ok;
}

void TZR_DLL_SlownikEx::add()
{
    try {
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
