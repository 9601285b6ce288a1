/*
 * Fills the product table with generated rows in one server-side EXECUTE BLOCK loop, run in a
 * transaction opened just for it.
 */
#include "ProductRows.h"

#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

using namespace Qt::StringLiterals;

namespace tv::bench {

void fillProducts(db::FbConnection& connection, int listed)
{
    // One statement on the server side: a row-by-row insert from here would
    // take longer than the cases themselves.
    db::FbTransaction transaction(connection);
    db::FbQuery query(connection, transaction);
    // The loop runs to listed plus a tenth more, and rows with an id above listed get archiwum 1;
    // for example, listed 100000 inserts 110000 rows, of which the last 10000 are archived, with
    // every text built from the row's id.
    query.runFresh(u"execute block as declare i integer = 1; begin "
                   "while (i <= %1) do begin "
                   "insert into p_prod (id, nazwa, opis, archiwum, grupa1, grupa2, dzial, sym1, sym2, bkod1, "
                   "bkod2, dodano) "
                   "values (:i, 'Produkt ' || :i, 'Opis produktu numer ' || :i, iif(:i > %2, 1, 0), 'Grupa ' "
                   "|| mod(:i, 50), "
                   "'Podgrupa ' || mod(:i, 200), 'Dział ' || mod(:i, 7), 'S' || :i, 'T' || :i, '590' || :i, "
                   "'591' || :i, "
                   "current_timestamp); i = i + 1; end end"_s.arg(listed + listed / 10)
                       .arg(listed));
}

} // namespace tv::bench
