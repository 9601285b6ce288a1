/*
 * Reads and selects rows of the grid named XDBGrid1. With no grid, gridColumn gives an empty list
 * and selectGridRow returns without a result.
 */
#include "GridRows.h"

#include "ModalDriver.h"

#include <QAbstractItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tv::test {

QStringList gridColumn(ModalWindow& w, int column)
{
    QStringList values;
    if (auto* grid = w.find<QTableView>(u"XDBGrid1"_s))
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            values.append(grid->model()->index(row, column).data().toString());
    return values;
}

void selectGridRow(ModalWindow& w, const QString& text)
{
    auto* grid = w.find<QTableView>(u"XDBGrid1"_s);
    if (!grid)
        return;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        // Only the first column is compared, and the first matching row wins.
        if (grid->model()->index(row, 0).data().toString() == text) {
            grid->setCurrentIndex(grid->model()->index(row, 0));
            return;
        }
    }
    // The failure marks the window broken, which stops the rest of its step.
    w.fail(u"no row '"_s + text + u"'"_s);
}

} // namespace tv::test
