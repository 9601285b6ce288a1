#pragma once

#include "db/DatasetModel.h"

#include <QList>
#include <QString>

class QTableView;
class QWidget;

namespace tv::look {
class XiButton;
}

namespace tv::app {

// The pieces the product's tabs share: a grid over a dataset with rows
// striped light yellow, kept on the dataset's current row, and their buttons.
class TabGrid final
{
public:
    TabGrid() = delete;

    static QTableView* create(const QString& name, db::BrowseDataset& dataset,
                              const QList<db::DatasetModel::Column>& columns, QWidget* parent);
    static look::XiButton* button(const QString& name, const QString& text, QWidget* parent);
    // The edit-mode row "Dodaj", "Edytuj", "Usuń", its buttons named
    // XiButton + what + Add/Edit/Delete.
    struct EditRow
    {
        QWidget* panel = nullptr;
        look::XiButton* add = nullptr;
        look::XiButton* edit = nullptr;
        look::XiButton* remove = nullptr;
    };
    static EditRow editRow(const QString& what, QWidget* parent);
    // Shows or hides the grid's columns of these fields.
    static void showFields(QTableView* grid, const QStringList& fields, bool shown);
};

} // namespace tv::app
