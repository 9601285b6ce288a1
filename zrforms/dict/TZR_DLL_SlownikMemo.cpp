#include "TZR_DLL_SlownikMemo.h"

#include "TZR_DLL_SlownikMemo_Edit.h"
#include "db/BrowseDataset.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSplitter>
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

TZR_DLL_SlownikMemo::TZR_DLL_SlownikMemo(db::DbHandle mainDb, const QString& title, int type, bool showPanel,
                                         QWidget* parent)
    : DictionaryWindow(mainDb, type, parent)
{
    setObjectName(u"TZR_DLL_SlownikMemo"_s);
    setWindowTitle(title);
    resize(560, 520);
    auto* layout = new QVBoxLayout(this);
    auto* panelFrame = new QFrame(this);
    panelFrame->setObjectName(u"Panel1"_s);
    auto* panel = new QHBoxLayout(panelFrame);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* add = button(u"XiButton1"_s, u"dodaj"_s, panelFrame, panel);
    auto* edit = button(u"XiButton2"_s, u"edytuj"_s, panelFrame, panel);
    auto* remove = button(u"XiButton3"_s, u"usuń"_s, panelFrame, panel);
    panel->addStretch(1);
    panelFrame->setVisible(showPanel);
    layout->addWidget(panelFrame);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(buildGrid(1, {{u"NAME"_s, u"Nazwa"_s}}));
    m_text = new QPlainTextEdit(splitter);
    m_text->setObjectName(u"Memo1"_s);
    m_text->setReadOnly(true);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    auto* ok = button(u"XiButton4"_s, u"OK"_s, this, bottom);
    auto* cancel = button(u"XiButton5"_s, u"Anuluj"_s, this, bottom);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    ok->setDefault(true);

    connect(add, &QPushButton::clicked, this, &TZR_DLL_SlownikMemo::add);
    connect(edit, &QPushButton::clicked, this, &TZR_DLL_SlownikMemo::edit);
    connect(remove, &QPushButton::clicked, this, &TZR_DLL_SlownikMemo::remove);
    connect(ok, &QPushButton::clicked, this, [this] { done(kResultOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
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
    editor.setSaver([this, &saved](const QString& newName, const QString& newText) {
        if (saved == 0)
            saved = store().insertMemo(type(), newName, newText);
        else
            store().updateMemo(saved, newName, newText);
    });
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
    if (id == 0 || !ui::VdxSet::Dtaknie1(u"usunąć "_s + currentText(u"NAME"_s), 0))
        return;
    try {
        store().deleteById(id, u"sspec"_s);
        reread(0);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

} // namespace tv::zrforms
