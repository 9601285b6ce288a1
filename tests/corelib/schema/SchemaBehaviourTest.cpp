/*
 * Checks what the installed main, file and photo databases do on their own: triggers that fill in
 * ids and times, a unique photo pair, the kasuj_prod and klonuj_ob procedures, upper-casing of
 * Polish letters, and room for long password hashes. Each test writes through execCommitted and
 * reads back with selectValue or selectRows, so every step is committed before it is checked.
 * m_main is opened in SetUp only when the installation fixture did not skip.
 */
#include "InstallationFixture.h"
#include "SchemaTestUtil.h"
#include "db/FbError.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::schema::DatabaseKind;
using tv::test::execCommitted;
using tv::test::selectRows;
using tv::test::selectValue;

namespace {

class SchemaBehaviour : public tv::test::InstallationFixture
{
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        // A skipped fixture has no installed databases, so no connection is opened.
        if (!IsSkipped())
            m_main = installed().open(DatabaseKind::Main);
    }

    // The new id is taken as max(id) after the insert. That works because the trigger gives rising
    // ids and the test is the only writer.
    int insertProduct(const QString& name)
    {
        execCommitted(*m_main, u"insert into p_prod (nazwa) values (:n)"_s,
                      [&](tv::db::FbQuery& q) { q.param(u"n"_s).setString(name); });
        return selectValue(*m_main, u"select max(id) from p_prod"_s).toInt();
    }

    // Every object column gets a fixed value, and the id is drawn straight from gen_p_objekt_id. A
    // clone can then be compared column by column.
    void insertObject(int productId, const QString& name)
    {
        execCommitted(
            *m_main,
            u"insert into p_objekt (id, id_p, nazwa, typ, ksort, k1, opis, stxt, gname1, gname2, gname3, "
            u"gname4, gid1, gid2, gid3, gid4, no_g, no_pw, ico, gn, occ, ow, cp) values "
            u"(gen_id(gen_p_objekt_id, 1), :idp, :n, 0, 7, 2, 'opis', :stxt, 'g1', 'g2', 'g3', 'g4', "
            u"11, 12, 13, 14, 1, 0, 5, 1.5, 2.25, 3.5, 4.75)"_s,
            [&](tv::db::FbQuery& q) {
                q.param(u"idp"_s).setInt(productId);
                q.param(u"n"_s).setString(name);
                q.param(u"stxt"_s).setString(u"Treść obiektu "_s + name);
            });
    }

    // The table name is pasted into the SQL and the product id is bound. Callers pass only
    // constant table names.
    int countWhere(const QString& table, int productId)
    {
        return selectValue(*m_main, u"select count(*) from "_s + table + u" where id_p = :p"_s,
                           [&](tv::db::FbQuery& q) { q.param(u"p"_s).setInt(productId); })
            .toInt();
    }

    std::unique_ptr<tv::db::FbConnection> m_main;
};

TEST_F(SchemaBehaviour, TriggersGiveIdsToRowsInsertedWithoutOne)
{
    const QString inserts[] = {
        u"insert into p_prod (nazwa) values ('a')"_s,
        u"insert into p_objekt (id_p, nazwa) values (1, 'a')"_s,
        u"insert into p_linki (id_p, nazwa) values (1, 'a')"_s,
        u"insert into p_comment (id_p, nazwa) values (1, 'a')"_s,
        u"insert into p_wzorce (nazwa) values ('a')"_s,
        u"insert into personel (nazwisko) values ('a')"_s,
        u"insert into uprawnienia (idusera, dkey) values (1, 'a')"_s,
        u"insert into log1 (te, usr, ev) values (1, 'a', 'b')"_s,
        u"insert into slownik (typ, fraza) values (1, 'a')"_s,
        u"insert into slownikex (typ, fraza) values (1, 'a')"_s,
        u"insert into sspec (typ, name) values (1, 'a')"_s,
    };
    for (const QString& sql : inserts) {
        SCOPED_TRACE(sql.toStdString());
        // The table is the third word of each insert. For example, "insert into p_prod (nazwa)
        // ..." gives p_prod.
        const QString table = sql.section(u' ', 2, 2);
        // coalesce turns an empty table's NULL maximum into 0, so "after > before" also holds for
        // the first row.
        const int before = selectValue(*m_main, u"select coalesce(max(id), 0) from "_s + table).toInt();
        execCommitted(*m_main, sql);
        const int after = selectValue(*m_main, u"select max(id) from "_s + table).toInt();
        EXPECT_GT(after, before);
        EXPECT_GT(after, 0);
    }
}

TEST_F(SchemaBehaviour, TimeColumnsAreFilledByTheDatabase)
{
    // The window reaches 120 seconds on each side so that a difference between the test's clock
    // and the database's clock does not fail the test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-120);
    execCommitted(*m_main, u"insert into log1 (te, usr, ev) values (1, 'u', 'Logowanie')"_s);
    const int productId = insertProduct(u"czas"_s);
    execCommitted(*m_main, u"insert into p_comment (id_p, nazwa) values (:p, 'c')"_s,
                  [&](tv::db::FbQuery& q) { q.param(u"p"_s).setInt(productId); });
    const QDateTime after = QDateTime::currentDateTime().addSecs(120);

    const QString reads[] = {
        u"select czas from log1 where id = (select max(id) from log1)"_s,
        u"select dodano from p_prod where id = (select max(id) from p_prod)"_s,
        u"select czas from p_comment where id = (select max(id) from p_comment)"_s,
    };
    for (const QString& sql : reads) {
        SCOPED_TRACE(sql.toStdString());
        const QDateTime value = selectValue(*m_main, sql).toDateTime();
        ASSERT_TRUE(value.isValid());
        EXPECT_GE(value, before);
        EXPECT_LE(value, after);
    }
    // archiwum was not given on insert, so the 0 read back comes from the database.
    EXPECT_EQ(selectValue(*m_main, u"select archiwum from p_prod where id = :p"_s,
                          [&](tv::db::FbQuery& q) { q.param(u"p"_s).setInt(productId); })
                  .toInt(),
              0);
}

TEST_F(SchemaBehaviour, FileTimesAddedAndChanged)
{
    auto files = installed().open(DatabaseKind::File);
    execCommitted(*files, u"Insert into PLIKI  (orgfilename,rozmiar,idp,nazwa,uwagi,alevel ) "
                          u"Values  ('a.txt', 3, 7, 'plik', '', 1)"_s);
    const auto rows = selectRows(*files, u"select id, czasd, czasm, alevel from pliki where idp = 7"_s);
    ASSERT_EQ(rows.size(), 1u);
    const QDateTime added = rows[0][1].toDateTime();
    ASSERT_TRUE(added.isValid());
    // On insert, the added time and the modified time come out equal.
    EXPECT_EQ(rows[0][2].toDateTime(), added);
    EXPECT_EQ(rows[0][3].toInt(), 1);

    execCommitted(*files, u"update pliki set czasd = :old, czasm = :old where id = :id"_s,
                  [&](tv::db::FbQuery& q) {
                      q.param(u"old"_s).setDateTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
                      q.param(u"id"_s).setInt(rows[0][0].toInt());
                  });
    const auto changed = selectRows(*files, u"select czasd, czasm from pliki where idp = 7"_s);
    // czasd keeps the old time that was written, but czasm comes out later than it. The database
    // therefore sets the modified time on update, overriding the value written.
    EXPECT_EQ(changed[0][0].toDateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    EXPECT_GT(changed[0][1].toDateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
}

TEST_F(SchemaBehaviour, PhotoPairIsUnique)
{
    auto photos = installed().open(DatabaseKind::Photo);
    const QString insert =
        u"Insert into fotografie ( FOTO, orgfilename,rozmiar,idp,id1) values (:f, '', 3, 1, 42)"_s;
    // The same three-byte blob is bound for both inserts. Only the (idp, id1) pair matters here.
    const auto bind = [](tv::db::FbQuery& q) { q.param(u"f"_s).setBlob(QByteArray("\xff\xd8\xff", 3)); };
    execCommitted(*photos, insert, bind);
    // The second row with the same idp and id1 is refused, and the count shows that the first row
    // stays alone.
    EXPECT_THROW(execCommitted(*photos, insert, bind), tv::db::FbError);
    EXPECT_EQ(selectValue(*photos, u"select count(*) from fotografie where idp = 1 and id1 = 42"_s).toInt(),
              1);
}

TEST_F(SchemaBehaviour, KasujProdRemovesTheProductWithItsObjectsLinksAndComments)
{
    const int doomed = insertProduct(u"usuwany"_s);
    const int kept = insertProduct(u"zostaje"_s);
    // Both products get two objects, one link and one comment. The kept product then shows that
    // the procedure removes rows only for the id it was given.
    for (int id : {doomed, kept}) {
        insertObject(id, u"o1"_s);
        insertObject(id, u"o2"_s);
        for (const QString& table : {u"p_linki"_s, u"p_comment"_s})
            execCommitted(*m_main, u"insert into "_s + table + u" (id_p, nazwa) values (:p, 'x')"_s,
                          [&](tv::db::FbQuery& q) { q.param(u"p"_s).setInt(id); });
    }

    execCommitted(*m_main, u"execute procedure kasuj_prod(:idd)"_s,
                  [&](tv::db::FbQuery& q) { q.param(u"idd"_s).setInt(doomed); });

    EXPECT_EQ(selectValue(*m_main, u"select count(*) from p_prod where id = :p"_s,
                          [&](tv::db::FbQuery& q) { q.param(u"p"_s).setInt(doomed); })
                  .toInt(),
              0);
    for (const QString& table : {u"p_objekt"_s, u"p_linki"_s, u"p_comment"_s}) {
        EXPECT_EQ(countWhere(table, doomed), 0) << table.toStdString();
        EXPECT_GT(countWhere(table, kept), 0) << table.toStdString();
    }
    // The kept product still has exactly the two objects inserted for it.
    EXPECT_EQ(countWhere(u"p_objekt"_s, kept), 2);
}

TEST_F(SchemaBehaviour, KlonujObCopiesEveryObjectColumnUnderNewIds)
{
    const int source = insertProduct(u"wzór"_s);
    const int clone = insertProduct(u"klon"_s);
    insertObject(source, u"pierwszy"_s);
    insertObject(source, u"drugi"_s);
    const qint64 generatorBefore =
        selectValue(*m_main, u"select gen_id(gen_p_objekt_id, 0) from rdb$database"_s).toLongLong();

    execCommitted(*m_main, u"execute procedure klonuj_ob(:oldid,:newid)"_s, [&](tv::db::FbQuery& q) {
        q.param(u"oldid"_s).setInt(source);
        q.param(u"newid"_s).setInt(clone);
    });

    const QString columns =
        u"nazwa, typ, ksort, k1, opis, stxt, gname1, gname2, gname3, gname4, gid1, gid2, gid3, "
        u"gid4, no_g, no_pw, ico, gn, occ, ow, cp"_s;
    // Rows are ordered by nazwa so that original and copy pair up, because the ids differ.
    const auto read = [&](int productId) {
        return selectRows(*m_main,
                          u"select id, "_s + columns + u" from p_objekt where id_p = :p order by nazwa"_s,
                          [&](tv::db::FbQuery& q) { q.param(u"p"_s).setInt(productId); });
    };
    const auto original = read(source);
    const auto copied = read(clone);
    ASSERT_EQ(original.size(), 2u);
    ASSERT_EQ(copied.size(), 2u);
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_NE(copied[i][0], original[i][0]);
        EXPECT_GT(copied[i][0].toLongLong(), generatorBefore);
        // Two objects are copied, so each new id lies in (before, before + 2]. For example, 40
        // gives 41 and 42, and the generator then reads 42.
        EXPECT_LE(copied[i][0].toLongLong(), generatorBefore + 2);
        for (std::size_t c = 1; c < original[i].size(); ++c)
            EXPECT_EQ(copied[i][c], original[i][c]) << "column " << c;
    }
    EXPECT_EQ(selectValue(*m_main, u"select gen_id(gen_p_objekt_id, 0) from rdb$database"_s).toLongLong(),
              generatorBefore + 2);
    // Cloning leaves the source product's objects in place.
    EXPECT_EQ(countWhere(u"p_objekt"_s, source), 2);
}

TEST_F(SchemaBehaviour, KlonujObOntoItselfChangesNothing)
{
    const int product = insertProduct(u"sam"_s);
    insertObject(product, u"jeden"_s);
    execCommitted(*m_main, u"execute procedure klonuj_ob(:oldid,:newid)"_s, [&](tv::db::FbQuery& q) {
        q.param(u"oldid"_s).setInt(product);
        q.param(u"newid"_s).setInt(product);
    });
    // With the same id as source and target, no extra object appears.
    EXPECT_EQ(countWhere(u"p_objekt"_s, product), 1);
}

TEST_F(SchemaBehaviour, PolishLettersCompareUpperCased)
{
    execCommitted(*m_main, u"insert into p_prod (nazwa, grupa1) values ('filtr', :g)"_s,
                  [](tv::db::FbQuery& q) { q.param(u"g"_s).setString(u"żółty"_s); });
    // The value is stored in lower case and searched for by its upper-case form. A match needs the
    // database's upper() to map ż, ó and ł.
    const auto rows = selectRows(*m_main, u"Select * from p_prod where ID>0 and upper(grupa1)=:grupa1 "_s,
                                 [](tv::db::FbQuery& q) { q.param(u"grupa1"_s).setString(u"ŻÓŁTY"_s); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(selectValue(*m_main, u"select grupa1 from p_prod where upper(grupa1) = 'ŻÓŁTY'"_s).toString(),
              u"żółty"_s);
}

TEST_F(SchemaBehaviour, PasswordHashFitsAndIsFoundByEquality)
{
    // The hash is a 31-character argon2id prefix, 22 salt characters, '$' and 86 hash characters,
    // 140 in all. That is above the 128 that the structure test requires for the column.
    const QString hash = u"$argon2id$v=19$m=19456,t=2,p=1$"_s + QString(22, u'S') + u'$' + QString(86, u'H');
    ASSERT_GE(hash.size(), 128);
    execCommitted(*m_main, u"insert into personel (nazwisko, pass) values ('hash', :p)"_s,
                  [&](tv::db::FbQuery& q) { q.param(u"p"_s).setString(hash); });
    // The search compares the upper-cased column with the upper-cased hash, the form the login
    // query uses, and must return the original mixed-case text.
    EXPECT_EQ(selectValue(*m_main, u"select pass from personel where upper(pass) = :haslo"_s,
                          [&](tv::db::FbQuery& q) { q.param(u"haslo"_s).setString(hash.toUpper()); })
                  .toString(),
              hash);
}

} // namespace
