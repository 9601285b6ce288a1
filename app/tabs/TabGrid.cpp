/*
 * Builds the tabs' grids: a read-only, single-row-select table over a dataset model, with text
 * columns stretched, narrow ones fitted, and rows striped. The grid's current row is tied both
 * ways to the dataset's current row. Also makes named buttons, the add, edit and delete row, and
 * shows or hides columns by field name.
 */
#include "TabGrid.h"

#include "db/BrowseDataset.h"
#include "look/XiButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tv::app {

QTableView* TabGrid::create(const QString& name, db::BrowseDataset& dataset,
                            const QList<db::DatasetModel::Column>& columns, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    // The model is parented to the grid and is deleted with it. The dataset is only referenced, so
    // it must outlive both.
    auto* model = new db::DatasetModel(dataset, grid);
    model->setColumns(columns);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    // Texts share the width; the level, size and time take what they need.
    for (int i = 0; i < columns.size(); ++i) {
        // These three names are matched with case, unlike in showFields.
        const bool narrow = QStringList{u"ALEVEL"_s, u"ROZMIAR"_s, u"CZAS"_s}.contains(columns.at(i).field);
        grid->horizontalHeader()->setSectionResizeMode(i, narrow ? QHeaderView::ResizeToContents
                                                                 : QHeaderView::Stretch);
    }
    QPalette palette = grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(255, 255, 225));
    grid->setPalette(palette);
    // The grid and the dataset keep the same current row.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [model, &dataset](const QModelIndex& current) {
                         // The recNo check ends the round trip. Moving the dataset emits
                         // currentChanged, whose handler finds the grid already on that row and
                         // does nothing.
                         if (current.isValid() && current.row() != dataset.recNo())
                             model->setCurrentRow(current.row());
                     });
    QObject::connect(&dataset, &db::BrowseDataset::currentChanged, grid, [grid, model](int row) {
        // A negative row, as on an empty dataset, leaves the grid alone. Otherwise the grid's
        // current column is kept, and a column of -1 becomes 0.
        if (row >= 0 && grid->currentIndex().row() != row)
            grid->setCurrentIndex(model->index(row, qMax(0, grid->currentIndex().column())));
    });
    return grid;
}

look::XiButton* TabGrid::button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    return b;
}

TabGrid::EditRow TabGrid::editRow(const QString& what, QWidget* parent)
{
    EditRow row;
    row.panel = new QWidget(parent);
    // For what "Links" the names are PanelLinksButtons, XiButtonLinksAdd, XiButtonLinksEdit and
    // XiButtonLinksDelete.
    row.panel->setObjectName(u"Panel"_s + what + u"Buttons"_s);
    auto* layout = new QHBoxLayout(row.panel);
    layout->setContentsMargins(0, 0, 0, 0);
    row.add = button(u"XiButton"_s + what + u"Add"_s, u"Dodaj"_s, row.panel);
    row.edit = button(u"XiButton"_s + what + u"Edit"_s, u"Edytuj"_s, row.panel);
    row.remove = button(u"XiButton"_s + what + u"Delete"_s, u"Usuń"_s, row.panel);
    layout->addWidget(row.add);
    layout->addWidget(row.edit);
    layout->addWidget(row.remove);
    layout->addStretch(1);
    return row;
}

void TabGrid::showFields(QTableView* grid, const QStringList& fields, bool shown)
{
    // A grid whose model is not a DatasetModel is left as it is.
    const auto* model = qobject_cast<const db::DatasetModel*>(grid->model());
    if (!model)
        return;
    const auto& columns = model->columns();
    // Matching ignores case, so "alevel" also finds the ALEVEL column.
    for (int i = 0; i < columns.size(); ++i)
        if (fields.contains(columns.at(i).field, Qt::CaseInsensitive))
            grid->setColumnHidden(i, !shown);
}

} // namespace tv::app
