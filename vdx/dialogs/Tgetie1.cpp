/*
 * Lets the user choose a web address from a list of open browser tabs, type one, or take one from
 * a favourites shortcut file. setup fills the read-only grid with numbered, lower-cased tabs and
 * copies the first address into the edit. Clicking a row copies that row's address, and the
 * favourites button reads the address from a chosen shortcut file. The edit feeds m_result on
 * every change, so the result is whatever the edit holds when the dialog closes; cancel empties it
 * first.
 */
#include "Tgetie1.h"

#include "FileChooser.h"
#include "logic/ShortcutFile.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tgetie1::Tgetie1() : VdxDialog(u"Tgetie1"_s, Frame::ToolWindow)
{
    resize(729, 313);
    setWindowColour(Qt::black);
    addBackdrop();

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(u"Ngrid1"_s);
    m_grid->setGeometry(8, 8, 713, 209);
    m_grid->setFont(QFont(u"Tahoma"_s, -1));
    m_grid->setStyleSheet(u"QTableWidget { font-size: 11px; }"_s);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is only for picking: cells cannot be edited, and one whole row is selected at a
    // time.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setHorizontalHeaderLabels({u"Lp"_s, u"Adres URL"_s, u"Nazwa strony"_s});
    m_grid->setColumnWidth(0, 40);
    m_grid->setColumnWidth(1, 380);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto* label = addLabel(u"Label1"_s, QPoint(8, 218), tv::look::arialFont(11));
    label->setText(u"Lista otwartych okien przeglądarki IE"_s);
    label->adjustSize();

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(u"Edit1"_s);
    m_edit->setGeometry(8, 240, 713, 21);
    m_edit->setFrame(false);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_result = text; });

    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(8, 272, 129, 33));
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    auto* cancel = addButton(u"XiButton2"_s, u"Anuluj"_s, QRect(144, 272, 129, 33));
    // Clearing the edit also clears m_result through the textChanged link above, so a cancel
    // leaves an empty result.
    connect(cancel, &QAbstractButton::clicked, this, [this] {
        m_edit->clear();
        reject();
    });
    auto* favorite = addButton(u"XiButton3"_s, u"Adres strony z Ulubionych "_s, QRect(520, 264, 201, 17));
    connect(favorite, &QAbstractButton::clicked, this, &Tgetie1::pickFavorite);

    // Rows missing an address item are ignored, so a click there leaves the edit unchanged.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (const QTableWidgetItem* address = m_grid->item(row, 1))
            m_edit->setText(address->text());
    });
}

void Tgetie1::setup(const QString& caption, const QList<BrowserTab>& tabs, int scheme)
{
    centreOnPlacement();
    setWindowTitle(caption);
    applyScheme(scheme);
    m_grid->setRowCount(int(tabs.size()));
    for (int i = 0; i < tabs.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        // Address and title are shown in lower case, so the address copied into the edit is lower
        // case too.
        m_grid->setItem(i, 1, new QTableWidgetItem(tabs[i].address.toLower()));
        m_grid->setItem(i, 2, new QTableWidgetItem(tabs[i].title.toLower()));
    }
    // With tabs present, the first row is selected and its address goes into the edit; with none,
    // the edit keeps its earlier text.
    if (!tabs.isEmpty()) {
        m_grid->selectRow(0);
        m_edit->setText(m_grid->item(0, 1)->text());
    }
    // Set directly because textChanged does not fire when the text stays the same, for example
    // with no tabs or the same first address.
    m_result = m_edit->text();
}

QString Tgetie1::favoritesFolder()
{
    const QDir home = QDir::home();
    // The English folder name is tried first, then the Polish one. If neither exists the home
    // folder itself is returned.
    for (const QString& name : {u"Favorites"_s, u"Ulubione"_s}) {
        if (home.exists(name))
            return home.filePath(name);
    }
    return home.path();
}

void Tgetie1::pickFavorite()
{
    const QString file = FileChooser::instance().openFileName(
        this, favoritesFolder(), {u"Skróty (*.url *.desktop)"_s, u"Wszystkie pliki (*)"_s}, u"url"_s);
    // An empty name means the chooser was cancelled, and the edit stays as it was.
    if (file.isEmpty())
        return;
    m_edit->setText(ShortcutFile::address(file));
}

} // namespace tv::vdx
