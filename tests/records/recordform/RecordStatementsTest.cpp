/*
 * Pins the exact SQL text RecordStatements builds from a description. insertLines gives a column
 * list and a VALUES line with one named parameter per column; updateLines gives a set list and a
 * WHERE on id. Whole strings are compared, spacing included, so any change to the generated text
 * must be matched here. A bad table name, column name or field count throws instead of producing
 * text.
 */
#include "recordform/RecordStatements.h"

#include "data/RecordDescriptions.h"
#include "db/FbError.h"
#include "recordedit/TZR_FO.h"
#include "services/TVostekPlus.h"
#include "util/AppError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::RecordDescriptions;
using tv::records::RecordStatements;
using tv::records::TZR_FO;

namespace {

TEST(RecordStatements, CommentDescriptionGivesExactlyTheDesignedInsert)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    RecordDescriptions::RE_Comment(fo);
    const QStringList lines = RecordStatements::insertLines(fo);
    ASSERT_EQ(lines.size(), 2);
    // The double blank before the closing parenthesis is a blank, the empty insert tail and
    // another blank; with a tail of ", czas" below it becomes "ikona2 , czas )".
    EXPECT_EQ(lines.at(0), u"insert into P_COMMENT ( nazwa, komentarz, id_p  )"_s);
    EXPECT_EQ(lines.at(1), u"VALUES ( :nazwa, :komentarz, :id_p  )"_s);
}

TEST(RecordStatements, CommentUpdateLeavesTheExtraColumnOut)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    RecordDescriptions::RE_Comment(fo);
    EXPECT_EQ(
        RecordStatements::updateLines(fo),
        (QStringList{u"update P_COMMENT set nazwa = :nazwa, komentarz= :komentarz"_s, u"WHERE id = :id"_s}));
}

TEST(RecordStatements, ProductStatementsListTheTenColumns)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    // The ten RE_Produkt fields appear in description order, and column case is kept as described,
    // as in Nazwa.
    RecordDescriptions::RE_Produkt(fo);
    EXPECT_EQ(
        RecordStatements::insertLines(fo),
        (QStringList{u"insert into p_prod ( Nazwa, opis, archiwum, grupa1, grupa2, dzial, sym1, sym2, bkod1, "
                     u"bkod2  )"_s,
                     u"VALUES ( :Nazwa, :opis, :archiwum, :grupa1, :grupa2, :dzial, :sym1, :sym2, :bkod1, "
                     u":bkod2  )"_s}));
    EXPECT_EQ(
        RecordStatements::updateLines(fo).at(0),
        u"update p_prod set Nazwa = :Nazwa, opis = :opis, archiwum = :archiwum, grupa1 = :grupa1, "
        u"grupa2 = :grupa2, dzial = :dzial, sym1 = :sym1, sym2 = :sym2, bkod1 = :bkod1, bkod2 = :bkod2"_s);
}

TEST(RecordStatements, ReferenceUserPictureListsAndTails)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    fo.Table = u"P_LINKI"_s;
    fo.field(1).Column = u"nazwa"_s;
    fo.field(2).Column = u"typ_txt"_s;
    // A reference field contributes only its RefIdColumn, while a user field contributes its
    // column and its UserIdColumn.
    fo.field(2).RefIdField = true;
    fo.field(2).RefIdColumn = u"typ_id"_s;
    fo.field(3).Column = u"kto"_s;
    fo.field(3).UserField = true;
    fo.field(3).UserIdColumn = u"kto_id"_s;
    fo.FieldCount = 3;
    fo.Memo2Used = true;
    fo.Memo2Column = u"uwagi"_s;
    fo.Combo1Used = true;
    fo.Combo1Column = u"ikona"_s;
    fo.Combo2Used = true;
    fo.Combo2Column = u"ikona2"_s;
    fo.ExtraColumnUsed = true;
    fo.ExtraColumn = u"id_p"_s;
    fo.InsertColumnsTail = u", czas"_s;
    // The tails are appended as given after the generated lists, and on insert only.
    fo.InsertValuesTail = u", current_timestamp"_s;

    // The insert order is fields, memo 2, the extra column, then the two picture lists, then the
    // tails.
    EXPECT_EQ(RecordStatements::insertLines(fo),
              (QStringList{
                  u"insert into P_LINKI ( nazwa, typ_id, kto,kto_id, uwagi, id_p, ikona, ikona2 , czas )"_s,
                  u"VALUES ( :nazwa, :typ_id, :kto, :kto_id, :uwagi, :id_p, :ikona, :ikona2 , "
                  u"current_timestamp )"_s}));
    EXPECT_EQ(
        RecordStatements::updateLines(fo),
        (QStringList{u"update P_LINKI set nazwa = :nazwa, typ_id = :typ_id, kto = :kto, kto_id = :kto_id, "
                     u"uwagi= :uwagi, ikona= :ikona, ikona2= :ikona2"_s,
                     u"WHERE id = :id"_s}));
}

struct BadName
{
    const char* what;
    void (*spoil)(TZR_FO&);
};

class RefusedNames : public ::testing::TestWithParam<BadName>
{
};

TEST_P(RefusedNames, NoStatementIsBuilt)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    RecordDescriptions::RE_Comment(fo);
    // Spoils one detail of an otherwise valid RE_Comment description.
    GetParam().spoil(fo);
    // A refused name is a db::FbError, a wrong field count a plain util::AppError.
    EXPECT_THROW(RecordStatements::insertLines(fo), tv::util::AppError) << GetParam().what;
    EXPECT_THROW(RecordStatements::updateLines(fo), tv::util::AppError) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNames,
    ::testing::Values(
        BadName{"table with a statement", [](TZR_FO& f) { f.Table = u"P_COMMENT; drop table P_PROD"_s; }},
        BadName{"field column with a blank", [](TZR_FO& f) { f.field(1).Column = u"nazwa x"_s; }},
        BadName{"empty field column", [](TZR_FO& f) { f.field(1).Column.clear(); }},
        BadName{"memo column with a quote", [](TZR_FO& f) { f.Memo1Column = u"komentarz'"_s; }},
        BadName{"no fields", [](TZR_FO& f) { f.FieldCount = 0; }},
        BadName{"too many fields", [](TZR_FO& f) { f.FieldCount = 26; }}));

TEST(RecordStatements, ExtraColumnIsCheckedOnlyWhereItIsWritten)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    RecordDescriptions::RE_Comment(fo);
    // id_p-- is not an allowed name, but only insert writes the extra column, so only insert
    // refuses it.
    fo.ExtraColumn = u"id_p--"_s;
    EXPECT_THROW(RecordStatements::insertLines(fo), tv::db::FbError);
    EXPECT_NO_THROW(RecordStatements::updateLines(fo));
}

} // namespace
