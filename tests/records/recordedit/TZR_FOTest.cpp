/*
 * Tests the record description held by the services object: what Reset restores and what it keeps,
 * the bounds of field numbers, and how a field's Kind text maps to a TMultiEditTyp. They also test
 * how CommaText splits list texts and how RecordEdit and RecordDelete behave with no query or row
 * to work with. Each test builds its own TVostekPlus and takes its RecordForm, so none sees
 * changes made by another.
 */
#include "recordedit/TZR_FO.h"

#include "db/BrowseDataset.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbTransaction.h"
#include "recordform/CommaText.h"
#include "services/TVostekPlus.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::CommaText;
using tv::records::TMultiEditTyp;
using tv::records::TZR_FO;

namespace {

TEST(TZR_FO, ResetRestoresEveryDefault)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    // Fields 7 and 25 are moved away from their defaults so the loop below can show that Reset
    // reaches every field, the last one included.
    fo.field(7).Column = u"x"_s;
    fo.field(7).Kind = u"meInteger"_s;
    fo.field(7).MaxValue = 5;
    fo.field(7).OnText = u"T"_s;
    fo.field(7).ShowButton = false;
    fo.field(25).NotNull = true;
    fo.FieldCount = 7;
    fo.Table = u"P_PROD"_s;
    fo.ShowHeader = 0;
    fo.HeaderImage = 5;
    fo.Memo1Used = true;
    fo.ExtraColumnUsed = true;
    fo.InsertColumnsTail = u", x"_s;
    fo.BrowserUrlField = 3;

    fo.Reset();

    // Every one of the MaxFields fields must match the defaults, not only those below FieldCount.
    for (int i = 1; i <= TZR_FO::MaxFields; ++i) {
        const auto& f = fo.field(i);
        EXPECT_TRUE(f.Column.isEmpty()) << i;
        EXPECT_EQ(f.Kind, u"meString"_s) << i;
        EXPECT_EQ(f.MaxValue, 99999) << i;
        EXPECT_EQ(f.MinValue, 0) << i;
        EXPECT_EQ(f.OnText, u"Tak"_s) << i;
        EXPECT_EQ(f.OffText, u"Nie"_s) << i;
        EXPECT_TRUE(f.ShowButton) << i;
        EXPECT_TRUE(f.ButtonD) << i;
        EXPECT_FALSE(f.NotNull) << i;
        EXPECT_EQ(f.Width, 0) << i;
    }
    EXPECT_EQ(fo.FieldCount, 0);
    // Table resets to the placeholder TABLE rather than to an empty name.
    EXPECT_EQ(fo.Table, u"TABLE"_s);
    EXPECT_EQ(fo.ShowHeader, 1);
    EXPECT_EQ(fo.HeaderImage, 2);
    EXPECT_FALSE(fo.Memo1Used);
    EXPECT_FALSE(fo.ExtraColumnUsed);
    EXPECT_TRUE(fo.InsertColumnsTail.isEmpty());
    EXPECT_EQ(fo.BrowserUrlField, 0);
}

TEST(TZR_FO, ResetKeepsHeaderTextsImageListsAndHooks)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    // The list lives on the stack; the test checks that Reset leaves the same addresses in place
    // instead of clearing them.
    const TZR_FO::ImageList images{QPixmap(16, 16)};
    fo.Header1Text = u"Produkt A"_s;
    fo.Header2Text = u"opis"_s;
    fo.Combo1Images = &images;
    fo.HeaderImages = &images;
    // Any callable will do; the test only checks that the hook is still set after Reset.
    fo.EditorHook = [](quint8) { return true; };

    fo.Reset();

    EXPECT_EQ(fo.Header1Text, u"Produkt A"_s);
    EXPECT_EQ(fo.Header2Text, u"opis"_s);
    EXPECT_EQ(fo.Combo1Images, &images);
    EXPECT_EQ(fo.HeaderImages, &images);
    EXPECT_TRUE(bool(fo.EditorHook));
}

TEST(TZR_FO, FieldNumbersRunFromOneToTwentyFive)
{
    tv::TVostekPlus services;
    TZR_FO& fo = services.RecordForm;
    EXPECT_NO_THROW(fo.field(1));
    EXPECT_NO_THROW(fo.field(25));
    // Numbers outside 1..25 throw std::out_of_range instead of reaching a neighbouring field.
    EXPECT_THROW(fo.field(0), std::out_of_range);
    EXPECT_THROW(fo.field(26), std::out_of_range);
}

struct KindCase
{
    // Raw UTF-16 text lets the parameter table hold plain literals; the test turns it into a
    // QString.
    const char16_t* text;
    TMultiEditTyp kind;
};

class FieldKind : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(FieldKind, ComparesCaseInsensitivelyAndFallsBackToText)
{
    tv::records::TZR_FOField f;
    // kind() parses the Kind text; the table below mixes letter cases and includes meNumber and an
    // empty string, and both of those fall back to meString.
    f.Kind = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(f.kind(), GetParam().kind) << f.Kind.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FieldKind,
                         ::testing::Values(KindCase{u"meString", tv::records::meString},
                                           KindCase{u"MESTRINGLIST", tv::records::meStringList},
                                           KindCase{u"meinteger", tv::records::meInteger},
                                           KindCase{u"meFloat", tv::records::meFloat},
                                           KindCase{u"meDate", tv::records::meDate},
                                           KindCase{u"MeDateTime", tv::records::meDateTime},
                                           KindCase{u"meBool", tv::records::meBool},
                                           KindCase{u"meNumber", tv::records::meString},
                                           KindCase{u"", tv::records::meString}));

TEST(CommaText, SplitsOnCommasWithQuotedItemsHoldingCommas)
{
    EXPECT_EQ(CommaText::split(u"Nazwa,Symbol1,Symbol2"_s),
              (QStringList{u"Nazwa"_s, u"Symbol1"_s, u"Symbol2"_s}));
    EXPECT_EQ(CommaText::split(u"\"a,b\",c"_s), (QStringList{u"a,b"_s, u"c"_s}));
    // A doubled quote inside a quoted item yields one quote in the result.
    EXPECT_EQ(CommaText::split(u"\"say \"\"hi\"\"\",x"_s), (QStringList{u"say \"hi\""_s, u"x"_s}));
    // An empty item between two commas becomes a null QString, so later items keep their
    // positions.
    EXPECT_EQ(CommaText::split(u"a,,b"_s), (QStringList{u"a"_s, QString(), u"b"_s}));
    // A null input gives an empty list, not a list with one empty item.
    EXPECT_TRUE(CommaText::split(QString()).isEmpty());
}

} // namespace

namespace {

TEST(TZR_FO, TheServicesObjectsDescriptionSavesOnlyThroughItsMainQuery)
{
    tv::TVostekPlus services;
    tv::db::FbConnection connection;
    tv::db::FbTransaction transaction(connection);
    // A connection that was never opened and an empty dataset give the editor nothing to load a
    // row from.
    tv::db::BrowseDataset empty(connection, transaction);
    // Adding needs no row, so it reaches for the query the data module sets.
    try {
        services.RecordForm.RecordEdit(empty, TZR_FO::ModeAdd);
        ADD_FAILURE() << "the editor opened without a main query";
    } catch (const tv::db::FbError& e) {
        EXPECT_EQ(e.message(), u"Brak połączenia z bazą danych."_s);
    }
    // Editing and deleting need a current row, so on the empty dataset they return false instead
    // of throwing.
    EXPECT_FALSE(services.RecordForm.RecordEdit(empty, TZR_FO::ModeEdit));
    EXPECT_FALSE(services.RecordForm.RecordDelete(empty, u"nazwa"_s, u"p_linki"_s));
}

} // namespace
