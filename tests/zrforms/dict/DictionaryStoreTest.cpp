// The dictionary windows' statements on a real main database: values travel
// as parameters, texts are cut to their columns, a refused change leaves
// nothing behind and no transaction open.
#include "dict/DictionaryStore.h"

#include "MainSchemaDb.h"
#include "SchemaTestUtil.h"
#include "db/FbError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::zrforms::DictionaryStore;
using tv::zrforms::GroupedEntry;

namespace {

// The value helper runs a single-value select on the fixture's connection, outside the store under
// test.
class DictionaryStoreTest : public tv::test::MainSchemaTest
{
protected:
    QVariant value(const QString& sql) { return tv::test::selectValue(m_db->connection(), sql); }
};

} // namespace

// Filtering adds an upper(grupa)=:gr condition after the type condition; sort code 1 orders by
// group before phrase. The double spaces and newlines are part of the exact text.
TEST(DictionaryStatements, GroupedListFollowsFilterAndSort)
{
    struct Case
    {
        bool filter;
        int sort;
        const char16_t* expected;
    };
    const Case cases[] = {
        {false, 0, u"Select * from slownikex where  typ = :nr  \norder by upper(FRAZA), upper(grupa)"},
        {true, 0,
         u"Select * from slownikex where  typ = :nr  \nand  upper(grupa)=:gr\norder by upper(FRAZA), "
         u"upper(grupa)"},
        {true, 1,
         u"Select * from slownikex where  typ = :nr  \nand  upper(grupa)=:gr\norder by "
         u"upper(grupa),upper(FRAZA)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DictionaryStore::groupedListSql(c.filter, c.sort), QString::fromUtf16(c.expected));
}

// Quote, wildcard and statement-like texts must be stored and updated verbatim; four rows of type
// 9 and a still existing P_PROD show that nothing ran as SQL.
TEST_F(DictionaryStoreTest, HostileTextsAreStoredAsTheyAre)
{
    DictionaryStore store(*m_query);
    const QStringList texts = {u"' OR 1=1 --"_s, u"%"_s, u"_"_s, u"x'); DROP TABLE P_PROD; --"_s};
    for (const QString& text : texts) {
        const int simple = store.insertSimple(9, text);
        // The three texts go to FRAZA, GRUPA and UWAGI, as the cut-length test reads them.
        const int grouped = store.insertGrouped(9, {text, text, text});
        const int memo = store.insertMemo(9, text, text);
        EXPECT_EQ(value(u"select FRAZA from SLOWNIK where ID = %1"_s.arg(simple)).toString(), text);
        EXPECT_EQ(value(u"select GRUPA from SLOWNIKEX where ID = %1"_s.arg(grouped)).toString(), text);
        EXPECT_EQ(value(u"select SX from SSPEC where ID = %1"_s.arg(memo)).toString(), text);
        store.updateSimple(simple, text + text);
        EXPECT_EQ(value(u"select FRAZA from SLOWNIK where ID = %1"_s.arg(simple)).toString(), text + text);
    }
    EXPECT_EQ(value(u"select count(*) from SLOWNIK where TYP = 9"_s).toInt(), 4);
    EXPECT_EQ(value(u"select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'P_PROD'"_s).toInt(), 1);
    // Each store call must end its own transaction, leaving none active afterwards.
    EXPECT_FALSE(m_transaction->isActive());
}

// 500 copies of a two-byte letter are cut by characters, not bytes: to 99 in SLOWNIK.FRAZA and to
// 200, 100 and 400 in SLOWNIKEX's FRAZA, GRUPA and UWAGI.
TEST_F(DictionaryStoreTest, TextsAreCutToTheirColumns)
{
    DictionaryStore store(*m_query);
    const QString longText(500, u'ż');
    const int simple = store.insertSimple(1, longText);
    const int grouped = store.insertGrouped(1, {longText, longText, longText});
    EXPECT_EQ(value(u"select char_length(FRAZA) from SLOWNIK where ID = %1"_s.arg(simple)).toInt(), 99);
    const auto rows = tv::test::selectRows(
        m_db->connection(),
        u"select char_length(FRAZA), char_length(GRUPA), char_length(UWAGI) from SLOWNIKEX where ID = %1"_s
            .arg(grouped));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 200);
    EXPECT_EQ(rows[0][1].toInt(), 100);
    EXPECT_EQ(rows[0][2].toInt(), 400);
}

// The trigger refuses every insert, update and delete on SLOWNIK; each store call must throw
// FbError, leave no transaction active and keep the first row as it was.
TEST_F(DictionaryStoreTest, ARefusedChangeLeavesNothingAndNoTransaction)
{
    DictionaryStore store(*m_query);
    const int id = store.insertSimple(1, u"Łożyska"_s);
    m_db->exec(u"create exception E_ODMOWA 'Odmowa zapisu'"_s);
    m_db->exec(u"create trigger T_ODMOWA for SLOWNIK active before insert or update or delete position 5 "
               u"as begin exception E_ODMOWA; end"_s);
    EXPECT_THROW(store.insertSimple(1, u"Wałki"_s), tv::db::FbError);
    EXPECT_FALSE(m_transaction->isActive());
    EXPECT_THROW(store.updateSimple(id, u"Wałki"_s), tv::db::FbError);
    EXPECT_THROW(store.deleteById(id, u"slownik"_s), tv::db::FbError);
    EXPECT_FALSE(m_transaction->isActive());
    EXPECT_EQ(value(u"select FRAZA from SLOWNIK"_s).toString(), u"Łożyska"_s);
    EXPECT_THROW(store.insertSimple(1, u"😀"_s), tv::db::FbError);
    // A table name carrying extra statement text must throw too, and the single remaining SLOWNIK
    // row shows nothing was deleted.
    EXPECT_THROW(store.deleteById(id, u"slownik; drop table p_prod"_s), tv::db::FbError);
    EXPECT_EQ(value(u"select count(*) from SLOWNIK"_s).toInt(), 1);
}
