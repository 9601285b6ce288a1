/*
 * Fills the "Produkt" tab's grid through TSGS. It sets the row count, calls Init, then writes
 * fixed rows in order: spacers, a title with the name, a description line and rows of four label
 * and value pairs at columns 0, 2, 4 and 6. Every value is the display text of a field in the
 * dataset's current row.
 */
#include "ProductInfo.h"

#include "TSGS.h"
#include "db/BrowseDataset.h"

#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace tv::app {

void ProductInfo::fill(TSGS& sgs, const db::BrowseDataset& dataset)
{
    QTableWidget* grid = sgs.grid();
    // Without a grid nothing is filled, not even the row count.
    if (!grid)
        return;
    grid->setRowCount(kRows);
    sgs.Init();
    // A negative record number means no current row, and every value is then empty.
    const int row = dataset.recNo();
    const auto text = [&](const QString& field) {
        return row < 0 ? QString() : dataset.displayText(row, field);
    };
    sgs.Spacer(0, 5);
    sgs.Title(1, text(u"NAZWA"_s), true);
    sgs.TextLine(2, u"Opis: "_s, text(u"OPIS"_s));
    sgs.Pairs(3);
    sgs.Cell(3, 0, u"Symbol 1"_s, text(u"SYM1"_s));
    sgs.Cell(3, 2, u"Symbol 2"_s, text(u"SYM2"_s));
    sgs.Cell(3, 4, u"Kod 1"_s, text(u"BKOD1"_s));
    sgs.Cell(3, 6, u"Kod 2"_s, text(u"BKOD2"_s));
    sgs.Spacer(4, 2);
    sgs.Title(5, u"Grupowanie: "_s, false);
    sgs.Pairs(6);
    sgs.Cell(6, 0, u"Grupa 1"_s, text(u"GRUPA1"_s));
    sgs.Cell(6, 2, u"Grupa 2"_s, text(u"GRUPA2"_s));
    sgs.Cell(6, 4, u"Dział / wydział"_s, text(u"DZIAL"_s));
    // The unused pair positions in the row are filled with empty labels and values.
    sgs.Cell(6, 6, QString(), QString());
    sgs.Spacer(7, 10);
    sgs.Pairs(8);
    sgs.Cell(8, 0, u"dodano"_s, text(u"DODANO"_s));
    // Without a current row the product is not shown as archived; otherwise any non-zero ARCHIWUM
    // counts.
    const bool archived = row >= 0 && dataset.asInt(u"ARCHIWUM"_s) != 0;
    sgs.Cell(8, 2, QString(), archived ? u"Archiwalny"_s : QString());
    sgs.Cell(8, 4, QString(), QString());
    sgs.Cell(8, 6, QString(), QString());
}

} // namespace tv::app
