/*
 * Shows the active personnel in a read-only, single-selection, four-column grid for picking one
 * person. The constructor adopts the caller's database handle when it is non-zero, loads the rows
 * once, and sizes the window to half the available screen height at the mouse pointer. pick(),
 * reached by OK or a double-click, stores the current person or an empty row and closes with
 * kResultOk; the ↕ button makes the window nearly screen-tall.
 */
#include "TQ_DLL_Users_List.h"

#include "UserWidgets.h"
#include "look/XiButton.h"
#include "ui/MysysWindow.h"
#include "ui/TZR_Tools.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace tv::zrforms::userui;

namespace tv::zrforms {

TQ_DLL_Users_List::TQ_DLL_Users_List(db::DbHandle mainDb, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    // A zero handle leaves the connection as it was constructed.
    if (mainDb != 0)
        m_connection.adopt(mainDb);
    setObjectName(u"Q_DLL_Users_List"_s);
    setWindowTitle(caption);
    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(u"XDBGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"Nazwisko"_s, u"Imie"_s, u"Funkcja"_s, u"Dział / Wydział"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    ui::TZR_Tools().SetupGrid(m_grid, 1, true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QWidget(this);
    auto* ok = button(buttons, u"XiButton1"_s, u"OK"_s, {8, 4, 97, 29});
    auto* cancel = button(buttons, u"XiButton2"_s, u"Anuluj"_s, {112, 4, 97, 29});
    auto* tall = button(buttons, u"XiButton3"_s, u"↕"_s, {216, 4, 40, 29});
    ok->setDefault(true);
    buttons->setFixedHeight(38);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);

    // Loaded once; grid row r shows m_rows[r], and pick() relies on that order matching.
    m_rows = PersonnelStore(m_query).loadActive();
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const PersonRow& row = m_rows[std::size_t(r)];
        const QStringList cells = {row.surname, row.firstName, row.function, row.department};
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // The first row is made current so OK picks it without a click; with no rows the current row
    // stays -1.
    if (!m_rows.empty())
        m_grid->setCurrentCell(0, 0);

    // At the pointer, half the screen high, kept on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // With 1080 available pixels and a taskbar offset of 40, the height is 500; it never drops
    // below 200.
    resize(560, qMax(200, screen.height() / 2 - ui::MysysWindow::TaskbarOffset()));
    ui::MysysWindow::PlaceAtCursor(this);

    connect(ok, &QPushButton::clicked, this, &TQ_DLL_Users_List::pick);
    // A double-click on any cell picks the same way as OK.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TQ_DLL_Users_List::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tall, &QPushButton::clicked, this, &TQ_DLL_Users_List::stretch);
}

TQ_DLL_Users_List::~TQ_DLL_Users_List() = default;

void TQ_DLL_Users_List::pick()
{
    const int r = m_grid->currentRow();
    // An out-of-range row, as in an empty list, gives an empty PersonRow, and the dialog still
    // ends with kResultOk.
    m_picked = r >= 0 && r < int(m_rows.size()) ? m_rows[std::size_t(r)] : PersonRow{};
    done(kResultOk);
}

void TQ_DLL_Users_List::stretch()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Keeps the width and makes the height 50 less than the available height, for example 990 of
    // 1040, then moves the top to y 1.
    resize(width(), screen.height() - 50);
    move(x(), 1);
}

} // namespace tv::zrforms
