/*
 * Checks the structure of the three installed databases through the rdb$ system tables. It covers
 * the tables and columns the program uses, primary keys and before-insert triggers, dialect and
 * character set, generators and procedures, the version row, password column widths and a
 * per-installation salt. It also checks that list queries are planned with the expected indexes.
 * SetUp opens one connection per DatabaseKind into m_db, indexed by the kind's integer value, and
 * db() dereferences that slot. tableCases() is the table list shared by the first two tests.
 */
#include "InstallationFixture.h"
#include "SchemaTestUtil.h"
#include "db/FbError.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::schema::DatabaseKind;

namespace {

class SchemaStructure : public tv::test::InstallationFixture
{
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        if (IsSkipped())
            return;
        // Each of the three kinds fills the m_db slot at int(kind). db() dereferences that slot
        // without a check.
        for (DatabaseKind kind : {DatabaseKind::Main, DatabaseKind::Photo, DatabaseKind::File})
            m_db[int(kind)] = installed().open(kind);
    }

    tv::db::FbConnection& db(DatabaseKind kind) { return *m_db[int(kind)]; }

    // The table name must be given in upper case, as the system tables hold it. Names come back in
    // column position order, so the ordered checks can compare prefixes.
    QStringList columnsOf(DatabaseKind kind, const QString& table)
    {
        return tv::test::selectNames(db(kind),
                                     u"select rdb$field_name from rdb$relation_fields "
                                     u"where rdb$relation_name = :t order by rdb$field_position"_s,
                                     [&](tv::db::FbQuery& q) { q.param(u"t"_s).setString(table); });
    }

    std::unique_ptr<tv::db::FbConnection> m_db[3];
};

// When ordered is false, the listed columns only need to be present. When it is true, they must be
// the table's leading columns in exactly this order.
struct TableCase
{
    DatabaseKind kind;
    QString table;
    QStringList columns; // in the order the program relies on where it does
    bool ordered = false;
};

const std::vector<TableCase>& tableCases()
{
    // The list is built once, at first use, and shared by the tests that loop over it.
    static const std::vector<TableCase> cases{
        {DatabaseKind::Main,
         u"P_PROD"_s,
         {u"ID"_s,     u"NAZWA"_s, u"OPIS"_s,  u"ARCHIWUM"_s, u"GRUPA1"_s, u"GRUPA2"_s,   u"DZIAL"_s,
          u"SYM1"_s,   u"SYM2"_s,  u"BKOD1"_s, u"BKOD2"_s,    u"DODANO"_s, u"G_OPIS"_s,   u"G_ZOPIS"_s,
          u"G_TOOL"_s, u"G_X"_s,   u"G_OCC"_s, u"G_OWYD"_s,   u"G_G"_s,    u"G_PAKIET"_s, u"G_GRAM"_s,
          u"G_ZAM"_s,  u"G_OG"_s,  u"G_CP"_s,  u"G_CU"_s}},
        {DatabaseKind::Main,
         u"P_OBJEKT"_s,
         {u"ID"_s,     u"ID_P"_s,   u"NAZWA"_s,  u"TYP"_s,    u"KSORT"_s, u"K1"_s,   u"OPIS"_s, u"STXT"_s,
          u"GNAME1"_s, u"GNAME2"_s, u"GNAME3"_s, u"GNAME4"_s, u"GID1"_s,  u"GID2"_s, u"GID3"_s, u"GID4"_s,
          u"NO_G"_s,   u"NO_PW"_s,  u"ICO"_s,    u"GN"_s,     u"OCC"_s,   u"OW"_s,   u"CP"_s}},
        {DatabaseKind::Main,
         u"P_LINKI"_s,
         {u"ID"_s, u"ID_P"_s, u"NAZWA"_s, u"UWAGI"_s, u"LINK"_s, u"ALEVEL"_s}},
        {DatabaseKind::Main, u"P_COMMENT"_s, {u"ID"_s, u"ID_P"_s, u"NAZWA"_s, u"KOMENTARZ"_s, u"CZAS"_s}},
        {DatabaseKind::Main, u"P_WZORCE"_s, {u"ID"_s, u"NAZWA"_s, u"STXT"_s}},
        {DatabaseKind::Main,
         u"PERSONEL"_s,
         {u"ID"_s, u"NAZWISKO"_s, u"IMIE"_s, u"FUNKCJA"_s, u"WYDZIAL"_s, u"PASS"_s, u"ZABLOKOWANY"_s,
          u"KONTAKTY"_s, u"OPIS"_s},
         true},
        {DatabaseKind::Main, u"UPRAWNIENIA"_s, {u"ID"_s, u"IDUSERA"_s, u"DKEY"_s, u"PASS2"_s}, true},
        {DatabaseKind::Main, u"LOG1"_s, {u"ID"_s, u"CZAS"_s, u"TE"_s, u"USR"_s, u"EV"_s}},
        {DatabaseKind::Main, u"SLOWNIK"_s, {u"ID"_s, u"TYP"_s, u"FRAZA"_s}, true},
        {DatabaseKind::Main, u"SLOWNIKEX"_s, {u"ID"_s, u"TYP"_s, u"FRAZA"_s, u"GRUPA"_s, u"UWAGI"_s}, true},
        {DatabaseKind::Main, u"SSPEC"_s, {u"ID"_s, u"TYP"_s, u"USETO"_s, u"NAME"_s, u"SX"_s}},
        {DatabaseKind::Main, u"KVER"_s, {u"ID"_s, u"NRV"_s}},
        {DatabaseKind::Photo,
         u"FOTOGRAFIE"_s,
         {u"IDP"_s, u"ID1"_s, u"FOTO"_s, u"ORGFILENAME"_s, u"ROZMIAR"_s}},
        {DatabaseKind::File,
         u"PLIKI"_s,
         {u"ID"_s, u"ID1"_s, u"ID2"_s, u"IDP"_s, u"NAZWA"_s, u"ORGFILENAME"_s, u"ROZMIAR"_s, u"UWAGI"_s,
          u"ALEVEL"_s, u"CZASM"_s, u"CZASD"_s, u"PX"_s}},
    };
    return cases;
}

TEST_F(SchemaStructure, EveryTableHasItsColumns)
{
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.table.toStdString());
        const QStringList actual = columnsOf(c.kind, c.table);
        // An empty column list means that the table does not exist. The remaining checks would
        // then say nothing, so this case stops the test.
        ASSERT_FALSE(actual.isEmpty()) << "table missing";
        for (const QString& column : c.columns)
            EXPECT_TRUE(actual.contains(column)) << column.toStdString();
        if (c.ordered) {
            // Only the leading columns are compared. PERSONEL, for example, must start with its
            // nine listed columns, and any added later may follow.
            EXPECT_EQ(actual.mid(0, c.columns.size()), c.columns);
        }
        // Even an unordered table whose list starts with ID must have ID as its first column.
        // FOTOGRAFIE starts with IDP and skips this check.
        if (c.columns.first() == u"ID") {
            EXPECT_EQ(actual.first(), u"ID"_s);
        }
    }
}

TEST_F(SchemaStructure, EveryTableHasAnIntegerPrimaryKeyIdAndABeforeInsertTrigger)
{
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.table.toStdString());
        // The primary key's index segments must consist of ID alone, not a compound key.
        const QStringList key = tv::test::selectNames(
            db(c.kind),
            u"select s.rdb$field_name from rdb$relation_constraints rc "
            u"join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
            u"where rc.rdb$relation_name = :t and rc.rdb$constraint_type = 'PRIMARY KEY'"_s,
            [&](tv::db::FbQuery& q) { q.param(u"t"_s).setString(c.table); });
        EXPECT_EQ(key, QStringList{u"ID"_s});
        // Type 8 is INTEGER.
        const QVariant type = tv::test::selectValue(
            db(c.kind),
            u"select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f "
            u"on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :t and rf.rdb$field_name = 'ID'"_s,
            [&](tv::db::FbQuery& q) { q.param(u"t"_s).setString(c.table); });
        EXPECT_EQ(type.toInt(), 8);
        // Trigger type 1 is BEFORE INSERT.
        const QVariant triggers = tv::test::selectValue(
            db(c.kind),
            u"select count(*) from rdb$triggers where rdb$relation_name = :t and rdb$trigger_type = 1 "
            u"and rdb$trigger_inactive = 0"_s,
            [&](tv::db::FbQuery& q) { q.param(u"t"_s).setString(c.table); });
        // Only active triggers count. At least one is needed per table, to supply the ids that
        // inserts leave out.
        EXPECT_GE(triggers.toInt(), 1);
    }
}

TEST_F(SchemaStructure, DialectAndCharacterSetOfEachDatabase)
{
    const struct
    {
        DatabaseKind kind;
        int dialect;
    } cases[] = {{DatabaseKind::Main, 3}, {DatabaseKind::Photo, 1}, {DatabaseKind::File, 1}};
    // Main uses dialect 3, and the photo and file databases use dialect 1. The dialect is read
    // from the connection and from the database info, and both must agree.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(db(c.kind).dialect(), c.dialect);
        EXPECT_EQ(db(c.kind).info().dialect, c.dialect);
        EXPECT_TRUE(db(c.kind).info().forcedWrites);
        // The character set name comes back padded, so it is trimmed before comparing.
        EXPECT_EQ(tv::test::selectValue(db(c.kind), u"select rdb$character_set_name from rdb$database"_s)
                      .toString()
                      .trimmed(),
                  u"WIN1250"_s);
    }
}

TEST_F(SchemaStructure, GeneratorsAndProceduresOfTheMainDatabase)
{
    const QStringList generators = tv::test::selectNames(
        db(DatabaseKind::Main), u"select rdb$generator_name from rdb$generators where rdb$system_flag = 0"_s);
    EXPECT_TRUE(generators.contains(u"GEN_P_OBJEKT_ID"_s));
    EXPECT_TRUE(generators.contains(u"GRAFIKAID_GENERATOR"_s));
    const QStringList procedures =
        tv::test::selectNames(db(DatabaseKind::Main), u"select rdb$procedure_name from rdb$procedures"_s);
    EXPECT_TRUE(procedures.contains(u"KASUJ_PROD"_s));
    EXPECT_TRUE(procedures.contains(u"KLONUJ_OB"_s));
}

TEST_F(SchemaStructure, KverRow555HoldsVersion5)
{
    // The installation checker compares this row against 5 as well, so the two must agree.
    EXPECT_EQ(tv::test::selectValue(db(DatabaseKind::Main), u"select nrv from kver where id = 555"_s).toInt(),
              5);
}

TEST_F(SchemaStructure, PasswordColumnsHoldAnEncodedHash)
{
    for (const QString& column : {u"PASS"_s, u"PASS2"_s}) {
        // The length is counted in characters, not bytes. Both tables are searched by column name,
        // since PASS belongs to PERSONEL and PASS2 to UPRAWNIENIA.
        const QVariant length = tv::test::selectValue(
            db(DatabaseKind::Main),
            u"select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f "
            u"on f.rdb$field_name = rf.rdb$field_source where rf.rdb$field_name = :c "
            u"and rf.rdb$relation_name in ('PERSONEL', 'UPRAWNIENIA')"_s,
            [&](tv::db::FbQuery& q) { q.param(u"c"_s).setString(column); });
        EXPECT_GE(length.toInt(), 128) << column.toStdString();
    }
}

TEST_F(SchemaStructure, MainDatabaseHoldsARandomPasswordSalt)
{
    const QString salt =
        tv::test::selectValue(
            db(DatabaseKind::Main), u"select wartosc from ustawienia where klucz = :k"_s,
            [](tv::db::FbQuery& q) { q.param(u"k"_s).setString(tv::schema::passwordSaltKey()); })
            .toString();
    // The salt must be 32 lowercase hex characters and not all zeros.
    ASSERT_EQ(salt.size(), 32);
    for (const QChar c : salt)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')) << salt.toStdString();
    EXPECT_NE(salt, QString(32, u'0'));

    // A second, separate installation must receive a different salt, so the salt cannot be a
    // constant built into the schema.
    tv::test::InstalledDatabases other;
    ASSERT_TRUE(other.isReady()) << other.error().toStdString();
    const QString otherSalt =
        tv::test::selectValue(
            *other.open(DatabaseKind::Main), u"select wartosc from ustawienia where klucz = :k"_s,
            [](tv::db::FbQuery& q) { q.param(u"k"_s).setString(tv::schema::passwordSaltKey()); })
            .toString();
    EXPECT_NE(salt, otherSalt);
}

// The windows' list orders and filters find an index, owner ids included.
TEST_F(SchemaStructure, ListQueriesUseIndexes)
{
    const struct
    {
        DatabaseKind kind;
        QString sql;
        QString index;
    } cases[] = {
        {DatabaseKind::Main, u"Select * from p_prod where ID>0 and archiwum =0 order by upper(NAZWA )"_s,
         u"P_PROD_NAZWA_UP"_s},
        {DatabaseKind::Main,
         u"Select * from p_prod where ID>0 and upper(grupa1)=:grupa1 order by upper(SYM1 )"_s,
         u"P_PROD_GRUPA1_UP"_s},
        {DatabaseKind::Main, u"Select * from p_prod where ID>0 and upper(dzial)=:dzial "_s,
         u"P_PROD_DZIAL_UP"_s},
        {DatabaseKind::Main,
         u"Select * from p_prod where archiwum =0 and ((upper( sym1 ) = :ss ) or (upper( sym2 )= :ss ) or "
         u"(upper( bkod1 )= :ss ) or (upper( bkod2 )= :ss ) ) order by upper(bkod2 )"_s,
         u"P_PROD_BKOD1_UP"_s},
        {DatabaseKind::Main,
         u"Select * from p_objekt where ID_P =:idp and (k1=500 or k1= 0) order by ksort desc,upper(nazwa)"_s,
         u"P_OBJEKT_ID_P"_s},
        {DatabaseKind::Main, u"Select * from p_linki where ID_P =:idp order by upper(nazwa)"_s,
         u"P_LINKI_ID_P"_s},
        {DatabaseKind::Main, u"Select * from p_comment where ID_P =:idp order by czas desc"_s,
         u"P_COMMENT_ID_P"_s},
        {DatabaseKind::Main, u"Select * from p_wzorce order by upper(NAZWA )"_s, u"P_WZORCE_NAZWA_UP"_s},
        {DatabaseKind::Main, u"select * from PERSONEL where upper(pass) = :haslo and  zablokowany=0"_s,
         u"PERSONEL_PASS_UP"_s},
        {DatabaseKind::Main, u"select * from uprawnienia where upper(pass2) = :haslo"_s,
         u"UPRAWNIENIA_PASS2_UP"_s},
        {DatabaseKind::Main, u"select * from uprawnienia where idusera = :id"_s, u"UPRAWNIENIA_IDUSERA"_s},
        {DatabaseKind::Main,
         u"Select * from log1 where ID>0 and czas>= :day  and czas <= :day2 order by czas desc"_s,
         u"LOG1_CZAS_DESC"_s},
        {DatabaseKind::Main, u"Select * from slownik where  typ = :nr order by upper(FRAZA) "_s,
         u"SLOWNIK_TYP"_s},
        {DatabaseKind::Main,
         u"Select * from slownikex where  typ = :nr  and  upper(grupa)=:gr order by upper(FRAZA), upper(grupa)"_s,
         u"SLOWNIKEX_GRUPA_UP"_s},
        {DatabaseKind::Main, u"Select * from sspec where  typ = :nr  order by upper(name) "_s,
         u"SSPEC_TYP"_s},
        {DatabaseKind::Photo, u"select FOTO as xfoto from FOTOGRAFIE Where idp=:idp and id1=:id1 "_s,
         u"FOTOGRAFIE_IDP_ID1"_s},
        {DatabaseKind::File,
         u"select ID, ID1, ID2, IDP, NAZWA, ORGFILENAME, ROZMIAR, UWAGI,alevel,czasm,czasd from PLIKI where idp =:idp"_s,
         u"PLIKI_IDP"_s},
        {DatabaseKind::File, u"select ID, NAZWA from PLIKI order by upper(nazwa)"_s, u"PLIKI_NAZWA_UP"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        // Each query is only prepared inside its own transaction, then rolled back. It is never
        // executed, so no parameter needs a value.
        tv::db::FbTransaction transaction(db(c.kind));
        tv::db::FbQuery query(db(c.kind), transaction);
        transaction.start();
        query.setSql(c.sql);
        query.prepare();
        const QString plan = query.plan();
        // The plan text must name the expected index. For the four-way OR on p_prod, only the
        // BKOD1 index is required to appear.
        EXPECT_TRUE(plan.contains(c.index)) << plan.toStdString();
        transaction.rollback();
    }
}

} // namespace
