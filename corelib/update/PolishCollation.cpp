/*
 * Checks and moves a fixed list of text columns onto the PXW_PLK collation of WIN1250. isNeeded
 * reads each column's effective collation from the Firebird system tables in a read-only
 * transaction and compares it for the listed columns. script builds the update steps: one domain
 * per distinct length, one ALTER TABLE per table moving its columns onto those domains, and an
 * inactive/active pair per listed index. The column and index lists are function-local statics
 * built once.
 */
#include "PolishCollation.h"

#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QMap>
#include <set>

namespace tv::update {

using namespace Qt::StringLiterals;

namespace {

QString domainName(int length)
{
    // Length 200 gives TV_PLK_200.
    return u"TV_PLK_%1"_s.arg(length);
}

} // namespace

const QString& PolishCollation::collationName()
{
    static const QString name = u"PXW_PLK"_s;
    return name;
}

const QList<PolishCollation::Column>& PolishCollation::columns()
{
    // The table order here fixes the order of the ALTER TABLE steps, and the column order within a
    // table fixes the order inside each statement.
    static const QList<Column> list = {
        {u"P_PROD"_s, u"NAZWA"_s, 200},    {u"P_PROD"_s, u"GRUPA1"_s, 200},
        {u"P_PROD"_s, u"GRUPA2"_s, 200},   {u"P_PROD"_s, u"DZIAL"_s, 200},
        {u"P_PROD"_s, u"SYM1"_s, 100},     {u"P_PROD"_s, u"SYM2"_s, 100},
        {u"P_PROD"_s, u"BKOD1"_s, 100},    {u"P_PROD"_s, u"BKOD2"_s, 100},
        {u"P_WZORCE"_s, u"NAZWA"_s, 200},  {u"PERSONEL"_s, u"NAZWISKO"_s, 50},
        {u"PERSONEL"_s, u"IMIE"_s, 50},    {u"PERSONEL"_s, u"FUNKCJA"_s, 100},
        {u"PERSONEL"_s, u"WYDZIAL"_s, 50}, {u"SLOWNIK"_s, u"FRAZA"_s, 200},
        {u"SLOWNIKEX"_s, u"FRAZA"_s, 200}, {u"SLOWNIKEX"_s, u"GRUPA"_s, 100},
        {u"SSPEC"_s, u"NAME"_s, 200},
    };
    return list;
}

const QStringList& PolishCollation::indexes()
{
    // Kept apart from columns(): an index is rebuilt only when it is named here.
    static const QStringList list = {
        u"P_PROD_NAZWA_UP"_s,    u"P_PROD_GRUPA1_UP"_s,     u"P_PROD_GRUPA2_UP"_s,    u"P_PROD_DZIAL_UP"_s,
        u"P_PROD_SYM1_UP"_s,     u"P_PROD_SYM2_UP"_s,       u"P_PROD_BKOD1_UP"_s,     u"P_PROD_BKOD2_UP"_s,
        u"P_WZORCE_NAZWA_UP"_s,  u"PERSONEL_NAZWISKO_UP"_s, u"PERSONEL_WYDZIAL_UP"_s, u"SLOWNIK_FRAZA_UP"_s,
        u"SLOWNIKEX_FRAZA_UP"_s, u"SLOWNIKEX_GRUPA_UP"_s,   u"SSPEC_NAME_UP"_s,
    };
    return list;
}

bool PolishCollation::isNeeded(db::FbConnection& connection)
{
    db::FbTransaction transaction(connection, db::FbTransactionOptions{.readOnly = true});
    db::FbQuery query(connection, transaction);
    transaction.start();
    // The column's own collation wins over its domain's.
    query.setSql(u"select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), trim(c.rdb$collation_name) "
                 "from rdb$relation_fields rf "
                 "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                 "left join rdb$collations c on c.rdb$character_set_id = f.rdb$character_set_id "
                 "and c.rdb$collation_id = coalesce(rf.rdb$collation_id, f.rdb$collation_id, 0)"_s);
    // The left join keeps columns with no matching collation row; when neither the column nor its
    // domain names a collation, coalesce falls back to 0, the character set's default.
    query.exec();
    // Keys are TABLE.COLUMN built from trimmed names, because Firebird pads system names with
    // spaces.
    QMap<QString, QString> collations;
    for (; !query.eof(); query.next())
        collations.insert(query.field(0).toString() + u'.' + query.field(1).toString(),
                          query.field(2).toString());
    query.close();
    transaction.commit();
    for (const Column& c : columns()) {
        const auto it = collations.constFind(c.table + u'.' + c.column);
        // A listed column missing from the database is skipped; a present one with any other
        // collation, including an empty name from an unmatched join, makes the update needed.
        if (it != collations.constEnd() && it.value() != collationName())
            return true;
    }
    // Also false when none of the listed columns exists.
    return false;
}

QStringList PolishCollation::script()
{
    QStringList lines;
    // std::set keeps the lengths unique and ascending, so the domains come out as TV_PLK_50,
    // TV_PLK_100 and TV_PLK_200.
    std::set<int> lengths;
    for (const Column& c : columns())
        lengths.insert(c.length);
    for (const int length : lengths) {
        // Each step is preceded by a ## separator line, giving for example CREATE DOMAIN TV_PLK_50
        // AS VARCHAR(50) CHARACTER SET WIN1250 COLLATE PXW_PLK.
        lines << u"##"_s
              << u"CREATE DOMAIN %1 AS VARCHAR(%2) CHARACTER SET WIN1250 COLLATE %3"_s.arg(domainName(length))
                     .arg(length)
                     .arg(collationName());
    }
    // Tables are collected in first-seen order, without duplicates.
    QStringList tables;
    for (const Column& c : columns()) {
        if (!tables.contains(c.table))
            tables << c.table;
    }
    for (const QString& table : tables) {
        QStringList changes;
        for (const Column& c : columns()) {
            // PERSONEL yields one statement moving NAZWISKO, IMIE and WYDZIAL to TV_PLK_50 and
            // FUNKCJA to TV_PLK_100.
            if (c.table == table)
                changes << u"ALTER %1 TYPE %2"_s.arg(c.column, domainName(c.length));
        }
        lines << u"##"_s << u"ALTER TABLE %1 %2"_s.arg(table, changes.join(u", "_s));
    }
    // These steps come after every ALTER TABLE, and switching an index inactive then active
    // rebuilds its keys under the new collation; the two must stay in this order.
    for (const QString& index : indexes())
        lines << u"##"_s << u"ALTER INDEX %1 INACTIVE"_s.arg(index) << u"##"_s
              << u"ALTER INDEX %1 ACTIVE"_s.arg(index);
    return lines;
}

} // namespace tv::update
