/*
 * Builds the browser dialog's widget tree and stores a pointer to each control in T_pbUi's fields
 * so other code can reach them. build creates the whole tree, top to bottom: the user bar, the
 * sort and filter bar and the product-button row in a vertical layout, then a vertical splitter
 * with the record grid above the tab pages. Each bar is a margin-free horizontal row made by
 * rowPanel. The small helpers create a widget, name it and append it to a row in one call, so the
 * order of calls is the left-to-right order on screen. Every widget gets a parent, so the dialog
 * owns them all.
 */
#include "T_pbUi.h"

#include "GroupedHeaderView.h"
#include "filter/TMultiFiltr.h"
#include "look/XiButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Creates the button as a child of parent and appends it to layout; the caller keeps only the
// pointer, and ownership stays with parent.
look::XiButton* button(const QString& name, const QString& text, QWidget* parent, QLayout* layout)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent, QLayout* layout)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    layout->addWidget(l);
    return l;
}

// A centred 20 by 20 pixel label on a dark blue Window colour; setAutoFillBackground is required,
// otherwise a QLabel paints no background and the palette colour would not show.
QLabel* indicatorPanel(const QString& name, const QString& text, QWidget* parent, QLayout* layout)
{
    QLabel* panel = label(name, text, parent, layout);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFixedSize(20, 20);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    panel->setPalette(palette);
    return panel;
}

// Added with stretch 1, so the three filter boxes share the row's spare width equally while the
// buttons keep their natural width.
records::TMultiFiltr* filterBox(const QString& name, const QString& caption, QWidget* parent,
                                QBoxLayout* layout)
{
    auto* box = new records::TMultiFiltr(parent);
    box->setObjectName(name);
    box->setFCaption(caption);
    // The boxes give way first, so the whole bar fits a 1280-pixel screen.
    box->setMinimumWidth(150);
    layout->addWidget(box, 1);
    return box;
}

// A row panel under its component name, with its layout.
QHBoxLayout* rowPanel(QWidget*& panel, const QString& name, QWidget* parent)
{
    // The new panel is written through the reference parameter and its layout is returned, so
    // callers get both from one call; zero margins keep rows flush with the dialog's own 2-pixel
    // margins.
    panel = new QWidget(parent);
    panel->setObjectName(name);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

void T_pbUi::build(QDialog* window)
{
    // The three bars are added with no stretch, so they keep their height and only the splitter,
    // added below with stretch 1, takes the window's extra height.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(buildUserBar(window));
    layout->addWidget(buildSortBar(window));
    layout->addWidget(buildProductButtons(window));

    splitter = new QSplitter(Qt::Vertical, window);
    splitter->setObjectName(u"Splitter1"_s);
    // With collapsing off, dragging the handle cannot hide the grid or the tabs; the tabs' minimum
    // height set in buildTabs is the limit.
    splitter->setChildrenCollapsible(false);
    // The grid must be added before the tabs, because the stretch factors below address the
    // splitter's children by index: 0 is the grid and 1 is the tabs.
    buildGrid(splitter);
    buildTabs(splitter);
    // The list is what people scan; the tabs keep their minimum below it.
    splitter->setStretchFactor(0, 3);
    // Extra height is shared three to two, e.g. 500 more pixels gives the grid 300 and the tabs
    // 200.
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
}

QWidget* T_pbUi::buildUserBar(QWidget* parent)
{
    QWidget* bar = nullptr;
    QHBoxLayout* row = rowPanel(bar, u"PanelUserBar"_s, parent);
    label(u"LabelZalogowany"_s, u"Zalogowany"_s, bar, row);
    // Starts empty; the styled frame and 200-pixel minimum keep its place visible while it has no
    // text.
    userPanel = label(u"PanelUser"_s, QString(), bar, row);
    userPanel->setMinimumWidth(200);
    userPanel->setFrameShape(QFrame::StyledPanel);
    categoryT = indicatorPanel(u"PanelT"_s, u"T"_s, bar, row);
    categoryP = indicatorPanel(u"PanelP"_s, u"P"_s, bar, row);
    categoryU = indicatorPanel(u"PanelU"_s, u"U"_s, bar, row);
    categoryI = indicatorPanel(u"PanelI"_s, u"I"_s, bar, row);
    accessLevel = indicatorPanel(u"PanelLevel"_s, u"0"_s, bar, row);
    row->addStretch(1);
    editToggle = button(u"XiButton8"_s, u"Załacz tryb edycji "_s, bar, row);
    administration = button(u"XiButton14"_s, u"Administracja"_s, bar, row);
    logout = button(u"XiButton29"_s, u"Wyloguj"_s, bar, row);
    return bar;
}

QWidget* T_pbUi::buildSortBar(QWidget* parent)
{
    QWidget* bar = nullptr;
    QHBoxLayout* row = rowPanel(bar, u"PanelSortBar"_s, parent);
    label(u"LabelSort"_s, u"Sortuj w/g"_s, bar, row);
    // Fixed at 16 pixels so the combo box beside it keeps its place whether the label holds text
    // or not.
    indicator = label(u"ArrowIndicator"_s, QString(), bar, row);
    indicator->setFixedWidth(16);
    sortList = new QComboBox(bar);
    sortList->setObjectName(u"ComboBox1"_s);
    // The entries get indices 0 to 7 in this order, e.g. "Działu" is index 3.
    sortList->addItems({u"Nazwy"_s, u"Grupy 1"_s, u"Grupy 2"_s, u"Działu"_s, u"Symbolu 1"_s, u"Symbolu 2"_s,
                        u"Kodu 1"_s, u"Kodu 2"_s});
    row->addWidget(sortList);
    archived = new QCheckBox(u"Archiwalne"_s, bar);
    archived->setObjectName(u"CheckBox1"_s);
    row->addWidget(archived);
    filterButton = button(u"XiButtonFilter"_s, u"Filtruj"_s, bar, row);
    clearFilters = button(u"XiButtonClearFilters"_s, u"Usuń filtry"_s, bar, row);
    // Starts disabled; nothing in this builder enables it.
    clearFilters->setEnabled(false);
    quickSearch = button(u"XiButtonQuickSearch"_s, u"Szybkie szukanie [F4]"_s, bar, row);
    group1 = filterBox(u"MultiFiltr1"_s, u"Grupa 1"_s, bar, row);
    group2 = filterBox(u"MultiFiltr2"_s, u"Grupa 2"_s, bar, row);
    department = filterBox(u"MultiFiltr3"_s, u"Dział"_s, bar, row);
    find = button(u"XiButtonFind"_s, u"Szukaj"_s, bar, row);
    refresh = button(u"XiButtonRefresh"_s, u"odśwież"_s, bar, row);
    return bar;
}

QWidget* T_pbUi::buildProductButtons(QWidget* parent)
{
    // productButtons is both rowPanel's out-parameter and the return value, so unlike the other
    // two bars this row stays reachable through a field.
    QHBoxLayout* row = rowPanel(productButtons, u"PanelProductButtons"_s, parent);
    add = button(u"XiButtonAdd"_s, u"Dodaj"_s, productButtons, row);
    edit = button(u"XiButtonEdit"_s, u"Edytuj"_s, productButtons, row);
    clone = button(u"XiButtonClone"_s, u"Klonuj"_s, productButtons, row);
    remove = button(u"XiButtonDelete"_s, u"Usuń"_s, productButtons, row);
    row->addStretch(1);
    return productButtons;
}

void T_pbUi::buildGrid(QWidget* parent)
{
    grid = new QTableView(parent);
    grid->setObjectName(u"XDBGrid1"_s);
    // The header is created with the grid as parent, then installed with setHorizontalHeader,
    // which replaces the view's default header.
    gridHeader = new GroupedHeaderView(grid);
    gridHeader->setObjectName(u"XDBGrid1Header"_s);
    grid->setHorizontalHeader(gridHeader);
    // Whole-row single selection with no edit triggers makes the grid a read-only list with one
    // current record.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    // With CustomContextMenu the view emits customContextMenuRequested instead of showing a menu
    // itself.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(225, 255, 225));
    grid->setPalette(palette);
    QFont titles(u"Arial"_s);
    titles.setBold(true);
    gridHeader->setFont(titles);
    QPalette headerPalette = gridHeader->palette();
    headerPalette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    gridHeader->setPalette(headerPalette);
}

void T_pbUi::buildTabs(QWidget* parent)
{
    pages = new QTabWidget(parent);
    pages->setObjectName(u"PageControl1"_s);
    // Together with the non-collapsible splitter, this is the smallest height the tab area can be
    // dragged to.
    pages->setMinimumHeight(kLowerAreaMinimum);
    const QStringList titles = {u"Produkt"_s,
                                u"Opisy, parametry, zdjęcia, rysunki,"_s,
                                u"Magazyn dokumentów / plików "_s,
                                u"Linki do stron, dokumentów, plików, katalogów"_s,
                                u"Komentarze"_s,
                                u" Metryka produktu dla systemu Vantor OEE  "_s};
    // Each page is an empty widget with a zero-margin vertical layout, named TabSheet1 to
    // TabSheet6 from i + 1 and kept in tabs in page order, so tabs.first() is the "Produkt" page.
    for (int i = 0; i < titles.size(); ++i) {
        auto* tab = new QWidget(pages);
        tab->setObjectName(u"TabSheet"_s + QString::number(i + 1));
        auto* box = new QVBoxLayout(tab);
        box->setContentsMargins(0, 0, 0, 0);
        pages->addTab(tab, titles.at(i));
        tabs.append(tab);
    }
    // tabs is not empty here because the title list has six fixed entries; the info grid fills the
    // first page through the layout the loop gave it.
    infoGrid = new QTableWidget(tabs.first());
    infoGrid->setObjectName(u"StringGrid1"_s);
    tabs.first()->layout()->addWidget(infoGrid);
}

} // namespace tv::app
