/*
 * Builds and runs the simple dictionary window: one grid column of phrases for a type, a top panel
 * of add, edit and delete buttons, and OK, cancel and stretch buttons below. Children get fixed
 * positions, which resizeEvent recomputes from the window's size. pick runs the window modally and
 * reads the current row after it closes. add and edit prompt for a phrase and go through
 * saveTyped, which prompts again until the store accepts the text or the user gives up.
 */
#include "TZR_DLL_Slownik1.h"

#include "DictionaryButtons.h"
#include "db/BrowseDataset.h"
#include "look/XiButton.h"
#include "ui/MysysWindow.h"
#include "ui/VdxSet.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
// Heights of the top panel strip and the bottom button strip; resizeEvent gives the grid whatever
// lies between them.
constexpr int kPanelHeight = 37;
constexpr int kButtonsHeight = 37;

} // namespace

TZR_DLL_Slownik1::TZR_DLL_Slownik1(db::DbHandle mainDb, int type, const QString& title, bool showPanel,
                                   bool showEdit, QWidget* parent)
    : DictionaryWindow(mainDb, type, parent)
{
    setObjectName(u"TZR_DLL_Slownik1"_s);
    setWindowTitle(title);
    // The window is still hidden here, so Qt delivers this resize event when it is shown, after
    // the children below exist.
    resize(kWidth, kHeight);

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"Panel1"_s);
    m_panel->setGeometry(0, 0, kWidth, kPanelHeight);
    auto* add = dictionaryButton(u"XiButton1"_s, u"Dodaj"_s, m_panel, {8, 6, 97, 25});
    auto* edit = dictionaryButton(u"XiButton3"_s, u"Edytuj"_s, m_panel, {112, 6, 97, 25});
    auto* remove = dictionaryButton(u"XiButton2"_s, u"Usuń"_s, m_panel, {216, 6, 97, 25});
    edit->setVisible(showEdit);
    // With edit hidden, delete moves into edit's slot at x 112, so the panel has no gap.
    if (!showEdit)
        remove->move(112, remove->y());
    m_panel->setVisible(showPanel);

    buildGrid(3, {{u"FRAZA"_s, u"Fraza"_s}});
    // Empty geometry here, because resizeEvent places these three buttons by their object names.
    auto* ok = dictionaryButton(u"XiButton4"_s, u"OK"_s, this, QRect());
    auto* cancel = dictionaryButton(u"XiButton5"_s, u"Anuluj"_s, this, QRect());
    auto* tall = dictionaryButton(u"XiButton6"_s, u"↕"_s, this, QRect());
    tall->setToolTip(u"Rozciągnij okno"_s);
    ok->setDefault(true);

    connect(add, &QPushButton::clicked, this, &TZR_DLL_Slownik1::add);
    connect(edit, &QPushButton::clicked, this, &TZR_DLL_Slownik1::edit);
    connect(remove, &QPushButton::clicked, this, &TZR_DLL_Slownik1::remove);
    connect(tall, &QPushButton::clicked, this, &TZR_DLL_Slownik1::stretch);
    // OK ends with kResultOk, the value pick checks for, rather than Accepted.
    connect(ok, &QPushButton::clicked, this, [this] { done(kResultOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    ui::MysysWindow::PlaceAtCursor(this);
}

void TZR_DLL_Slownik1::resizeEvent(QResizeEvent* event)
{
    DictionaryWindow::resizeEvent(event);
    // isVisibleTo reads the panel's own visibility even while the dialog is hidden. At 330 by 420
    // with the panel shown, bottom is 383 and the grid spans y 39 to 383; without the panel the
    // grid starts at y 2.
    const int top = m_panel->isVisibleTo(this) ? kPanelHeight : 0;
    const int bottom = height() - kButtonsHeight;
    m_panel->resize(width(), kPanelHeight);
    grid()->setGeometry(4, top + 2, width() - 8, bottom - top - 2);
    // The buttons are found by the names set in the constructor, so renaming them there breaks
    // this lookup.
    findChild<QWidget*>(u"XiButton4"_s)->setGeometry(8, bottom + 6, 97, 25);
    findChild<QWidget*>(u"XiButton5"_s)->setGeometry(112, bottom + 6, 97, 25);
    // The stretch button stays at the right edge: at width 330 it sits at x 297.
    findChild<QWidget*>(u"XiButton6"_s)->setGeometry(width() - 33, bottom + 6, 25, 25);
}

DictionaryChoice TZR_DLL_Slownik1::pick(db::DbHandle mainDb, int type, const QString& title, bool showPanel,
                                        bool showEdit, QWidget* parent)
{
    TZR_DLL_Slownik1 window(mainDb, type, title, showPanel, showEdit, parent);
    // An OK pressed on an empty list still counts as no pick.
    if (window.exec() != kResultOk || window.currentId() == 0)
        return {};
    return {window.currentId(), window.currentText(u"FRAZA"_s)};
}

void TZR_DLL_Slownik1::prepareList(db::BrowseDataset& list)
{
    // The nr parameter limits the list to this window's dictionary type.
    list.setSql(DictionaryStore::simpleListSql());
    list.param(u"nr"_s).setInt(type());
}

// text is taken by value because each new prompt overwrites it. For add, unchanged is empty, so
// only an empty answer ends the loop; for edit, typing the old phrase back also ends it. Example:
// editing 'abc', the user types 'abd' and it is refused; the prompt then shows 'abd', and typing
// 'abc' stops without saving.
void TZR_DLL_Slownik1::saveTyped(QString text, const QString& unchanged,
                                 const std::function<int(const QString&)>& save)
{
    // A refused save is shown and the typed text offered again.
    while (!text.isEmpty() && text != unchanged) {
        try {
            // save returns the entry's id, so the re-read lands on the saved row.
            reread(save(text));
            return;
        } catch (...) {
            showRefusal(std::current_exception());
        }
        // Prompts again with the refused text as the starting value; the answer replaces text and
        // the loop condition is checked again.
        ui::VdxSet::Dgssymbol(windowTitle(), text, QString(), false, DictionaryStore::kSimpleLength, kScheme,
                              text);
    }
}

void TZR_DLL_Slownik1::add()
{
    QString text;
    ui::VdxSet::Dgsymbol(windowTitle(), QString(), false, DictionaryStore::kSimpleLength, kScheme, text);
    // The id the insert returns is the row saveTyped moves to.
    saveTyped(text, QString(), [this](const QString& typed) { return store().insertSimple(type(), typed); });
}

void TZR_DLL_Slownik1::edit()
{
    const int id = currentId();
    // With no current row there is nothing to edit.
    if (id == 0)
        return;
    const QString old = currentText(u"FRAZA"_s);
    QString text;
    ui::VdxSet::Dgssymbol(windowTitle(), old, QString(), false, DictionaryStore::kSimpleLength, kScheme,
                          text);
    // An update keeps the id, so the lambda returns that same id for the re-read.
    saveTyped(text, old, [this, id](const QString& typed) {
        store().updateSimple(id, typed);
        return id;
    });
}

void TZR_DLL_Slownik1::remove()
{
    const int id = currentId();
    if (id == 0)
        return;
    // FRAZA is the third column of the table.
    const QString phrase = list().value(list().recNo(), 2).toString();
    // Two confirmations in a row; declining either one cancels the delete.
    if (!ui::VdxSet::Dtaknie1(u"usunąć "_s + phrase, 2) ||
        !ui::VdxSet::Dtaknie1(u"Na pewno usunąć "_s + phrase, 3))
        return;
    try {
        store().deleteById(id, u"slownik"_s);
        // The deleted row is gone, so the re-read goes back to the first row.
        reread(0);
    } catch (...) {
        showRefusal(std::current_exception());
    }
}

void TZR_DLL_Slownik1::stretch()
{
    // Uses the primary screen when the window has none yet, and the window's own height when there
    // is no screen at all.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int desktop = screen ? screen->availableGeometry().height() : height();
    move(x(), 1);
    // Puts the top edge at y 1 and makes the height 50 less than the available height: 1040
    // available gives 990.
    resize(width(), desktop - 50);
}

} // namespace tv::zrforms
