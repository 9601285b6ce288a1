/*
 * Tests the name and value pairs that RecordParams builds for insert and update statements from a
 * TZR_FODescription and a RecordInput. asHash turns the returned Values into a hash and fails the
 * test if any name is bound twice; field sets one field's column and kind. The tests cover how
 * each kind is converted, how dictionary, reference and user fields choose their columns, and
 * which memo, picture list, parent and id values are added.
 */
#include "recordform/RecordParams.h"

#include "recordform/RecordInput.h"
#include "recordform/TZR_FODescription.h"
#include "util/DayCount.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::RecordInput;
using tv::records::RecordParams;
using tv::records::TZR_FODescription;

namespace {

QHash<QString, QVariant> asHash(const RecordParams::Values& values)
{
    QHash<QString, QVariant> result;
    for (const auto& [name, value] : values) {
        // Values is a sequence and the hash would keep only the last of two equal names, so a
        // duplicate is caught here instead of vanishing.
        EXPECT_FALSE(result.contains(name)) << "bound twice: " << name.toStdString();
        result.insert(name, value);
    }
    return result;
}

void field(TZR_FODescription& fo, int number, const QString& column, const QString& kind)
{
    fo.field(number).Column = column;
    fo.field(number).Kind = kind;
}

TEST(RecordParams, EachKindTravelsAsItsValue)
{
    TZR_FODescription fo;
    field(fo, 1, u"nazwa"_s, u"meString"_s);
    field(fo, 2, u"ile"_s, u"meInteger"_s);
    field(fo, 3, u"waga"_s, u"meFloat"_s);
    field(fo, 4, u"arch"_s, u"meBool"_s);
    field(fo, 5, u"dnia"_s, u"meDate"_s);
    field(fo, 6, u"kiedy"_s, u"meDateTime"_s);
    field(fo, 7, u"jak"_s, u"meStringList"_s);
    field(fo, 8, u"jak_nr"_s, u"meStringList"_s);
    // Field 8 sends the list position, while field 7 sends the list text.
    fo.field(8).ListByIndex = true;
    fo.FieldCount = 8;

    RecordInput in;
    in.field(1).text = u"Łożysko"_s;
    in.field(2).intValue = 42;
    // 1.5 is exact in float, so it compares equal to the double QVariant below.
    in.field(3).floatValue = 1.5f;
    in.field(4).boolValue = true;
    // Day counts: the whole part picks the day, and 0.25 of a day becomes 06:00.
    in.field(5).dateValue = 45292.0;
    in.field(6).dateValue = 45292.25;
    in.field(7).text = u"Symbol1"_s;
    in.field(7).listIndex = 1;
    in.field(8).text = u"Symbol2"_s;
    in.field(8).listIndex = 2;

    const auto values = asHash(RecordParams::forInsert(fo, in, 0));
    // Exactly the eight field columns, because an insert with parent 0 and no extra column adds
    // nothing else.
    EXPECT_EQ(values.size(), 8);
    EXPECT_EQ(values.value(u"nazwa"_s), QVariant(u"Łożysko"_s));
    EXPECT_EQ(values.value(u"ile"_s), QVariant(42));
    EXPECT_EQ(values.value(u"waga"_s), QVariant(1.5));
    // Yes/no travels as the integer 1, not as a bool.
    EXPECT_EQ(values.value(u"arch"_s), QVariant(1));
    EXPECT_EQ(values.value(u"dnia"_s).toDateTime(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_EQ(values.value(u"kiedy"_s).toDateTime(), QDateTime(QDate(2024, 1, 1), QTime(6, 0)));
    EXPECT_EQ(values.value(u"jak"_s), QVariant(u"Symbol1"_s));
    // listIndex 2 is sent and the text Symbol2 is dropped.
    EXPECT_EQ(values.value(u"jak_nr"_s), QVariant(2));
}

TEST(RecordParams, DictionaryReferenceAndUserFields)
{
    TZR_FODescription fo;
    field(fo, 1, u"nazwa"_s, u"meString"_s);
    field(fo, 2, u"grupa"_s, u"meString"_s);
    // Dictionary on its own still sends the shown text.
    fo.field(2).Dictionary = 1;
    field(fo, 3, u"grupa_id"_s, u"meString"_s);
    fo.field(3).Dictionary = 103;
    // DictionaryById sends dictionaryId under the field's own column in place of the shown phrase.
    fo.field(3).DictionaryById = true;
    field(fo, 4, u"typ"_s, u"meString"_s);
    fo.field(4).RefIdField = true;
    // A reference field writes its id under RefIdColumn and drops its text.
    fo.field(4).RefIdColumn = u"typ_id"_s;
    field(fo, 5, u"kto"_s, u"meString"_s);
    fo.field(5).UserField = true;
    // A user field writes both the shown name and the user id.
    fo.field(5).UserIdColumn = u"kto_id"_s;
    fo.FieldCount = 5;

    RecordInput in;
    in.field(2).text = u"Wtryski"_s;
    in.field(3).text = u"shown phrase"_s;
    in.field(3).dictionaryId = 17;
    in.field(4).text = u"shown only"_s;
    in.field(4).reference = 5;
    in.field(5).text = u"Nowak Jan"_s;
    in.field(5).userId = 9;

    // forUpdate's third argument is the row id, and it is bound as id.
    const auto values = asHash(RecordParams::forUpdate(fo, in, 33));
    EXPECT_EQ(values.value(u"grupa"_s), QVariant(u"Wtryski"_s));
    EXPECT_EQ(values.value(u"grupa_id"_s), QVariant(17));
    EXPECT_FALSE(values.contains(u"typ"_s)) << "the text of a reference field is not written";
    EXPECT_EQ(values.value(u"typ_id"_s), QVariant(5));
    EXPECT_EQ(values.value(u"kto"_s), QVariant(u"Nowak Jan"_s));
    EXPECT_EQ(values.value(u"kto_id"_s), QVariant(9));
    EXPECT_EQ(values.value(u"id"_s), QVariant(33));
}

TEST(RecordParams, MemosPictureListsAndTheParentGoWhereUsed)
{
    TZR_FODescription fo;
    field(fo, 1, u"nazwa"_s, u"meString"_s);
    fo.FieldCount = 1;
    fo.Memo1Used = true;
    fo.Memo1Column = u"komentarz"_s;
    fo.Combo2Used = true;
    fo.Combo2Column = u"ikona"_s;
    fo.ExtraColumnUsed = true;
    fo.ExtraColumn = u"id_p"_s;
    RecordInput in;
    in.memo1 = u"linia 1\nlinia 2"_s;
    // memo2 is filled but Memo2Used is false, so it must not appear.
    in.memo2 = u"not used"_s;
    in.combo2 = 3;

    const auto inserted = asHash(RecordParams::forInsert(fo, in, 77));
    // nazwa, komentarz, ikona and id_p: the unused memo adds nothing, and an insert binds no id.
    EXPECT_EQ(inserted.keys().size(), 4);
    EXPECT_EQ(inserted.value(u"komentarz"_s), QVariant(u"linia 1\nlinia 2"_s));
    EXPECT_EQ(inserted.value(u"ikona"_s), QVariant(3));
    EXPECT_EQ(inserted.value(u"id_p"_s), QVariant(77));

    const auto updated = asHash(RecordParams::forUpdate(fo, in, 5));
    // The parent column is written on insert only; update binds the row id instead.
    EXPECT_FALSE(updated.contains(u"id_p"_s));
    EXPECT_EQ(updated.value(u"id"_s), QVariant(5));
}

} // namespace
