#include "data/RecordDescriptions.h"

#include "recordform/TZR_FO.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::RecordDescriptions;
using tv::records::TZR_FO;

namespace {

struct Row
{
    const char16_t* column;
    const char16_t* caption;
    const char16_t* kind;
    int width;
    bool button;
    int dictionary;
    const char16_t* unit;
    bool line;
};

void expectRows(const TZR_FO& fo, const std::vector<Row>& rows)
{
    ASSERT_EQ(fo.FieldCount, rows.size());
    for (int i = 1; i <= int(rows.size()); ++i) {
        const Row& r = rows.at(i - 1);
        const auto& f = fo.field(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Column, QString::fromUtf16(r.column));
        EXPECT_EQ(f.Caption, QString::fromUtf16(r.caption));
        EXPECT_EQ(f.Kind, QString::fromUtf16(r.kind));
        EXPECT_EQ(f.Width, r.width);
        EXPECT_EQ(f.ShowButton, r.button);
        EXPECT_EQ(f.Dictionary, r.dictionary);
        EXPECT_FALSE(f.DictionaryById);
        EXPECT_EQ(f.UnitText, QString::fromUtf16(r.unit));
        EXPECT_EQ(f.LineBelow, r.line);
    }
}

TEST(RecordDescriptions, Product)
{
    TZR_FO fo;
    fo.field(12).Column = u"left over"_s;
    fo.Memo1Used = true;
    RecordDescriptions::RE_Produkt(fo);
    EXPECT_EQ(fo.Table, u"p_prod"_s);
    EXPECT_EQ(fo.ShowHeader, 1);
    EXPECT_EQ(fo.Header1, u"PRODUKT "_s);
    EXPECT_EQ(fo.Header2, u"lub inny obiekt: półprodukt, element, grupa produktów etc. "_s);
    EXPECT_EQ(fo.RecordName, u" "_s);
    EXPECT_FALSE(fo.Memo1Used) << "a description starts from Reset";
    EXPECT_TRUE(fo.field(12).Column.isEmpty());
    expectRows(fo, {
                       {u"Nazwa", u"Nazwa", u"meString", 400, false, 0, u"", false},
                       {u"opis", u"Opis", u"meString", 400, false, 0, u"", false},
                       {u"archiwum", u"Archiwalny ", u"meBool", 100, true, 0, u"", true},
                       {u"grupa1", u"Grupa 1", u"meString", 200, true, 1, u"", false},
                       {u"grupa2", u"Grupa 2", u"meString", 200, true, 102, u"", false},
                       {u"dzial", u"Dział / Wydział", u"meString", 200, true, 3, u"", true},
                       {u"sym1", u"Symbol 1", u"meString", 200, false, 0, u"", false},
                       {u"sym2", u"Symbol 2", u"meString", 200, false, 0, u"", false},
                       {u"bkod1", u"KOD 1", u"meString", 200, false, 0, u"np. kod kreskowy", false},
                       {u"bkod2", u"KOD 2", u"meString", 200, false, 0, u"np. kod kreskowy", false},
                   });
    EXPECT_TRUE(fo.field(1).NotNull);
    for (int i = 2; i <= 10; ++i)
        EXPECT_FALSE(fo.field(i).NotNull) << i;
    EXPECT_EQ(fo.field(3).OnText, u"Tak"_s);
    EXPECT_EQ(fo.field(3).OffText, u"Nie"_s);
}

TEST(RecordDescriptions, Comment)
{
    TZR_FO fo;
    RecordDescriptions::RE_Comment(fo);
    EXPECT_EQ(fo.Table, u"P_COMMENT"_s);
    EXPECT_EQ(fo.Header1, u"Komentarze i uwagi"_s);
    EXPECT_TRUE(fo.Header2.isEmpty());
    EXPECT_TRUE(fo.RecordName.isEmpty());
    expectRows(fo, {{u"nazwa", u"Tytuł notatki", u"meString", 300, false, 0, u"", false}});
    EXPECT_TRUE(fo.field(1).NotNull);
    EXPECT_TRUE(fo.Memo1Used);
    EXPECT_EQ(fo.Memo1Column, u"komentarz"_s);
    EXPECT_EQ(fo.Memo1Caption, u"Komentarz"_s);
    EXPECT_FALSE(fo.Memo2Used);
    EXPECT_TRUE(fo.ExtraColumnUsed);
    EXPECT_EQ(fo.ExtraColumn, u"id_p"_s);
}

TEST(RecordDescriptions, Metric)
{
    TZR_FO fo;
    RecordDescriptions::RE_Metryka(fo);
    EXPECT_EQ(fo.Table, u"p_prod"_s);
    EXPECT_EQ(fo.Header1, u"Metryka produktu "_s);
    EXPECT_EQ(fo.Header2, u"dane produktu dla systemu Vantor OEE "_s);
    EXPECT_EQ(fo.RecordName, u" "_s);
    expectRows(fo, {
                       {u"g_opis", u"Opis \\ Uwagi", u"meString", 400, false, 0, u"", false},
                       {u"g_x", u"Jako nazwę produktu użyj", u"meStringList", 0, true, 0, u"", false},
                       {u"g_zopis", u"Wzorzec(opis) numeru zlecenia", u"meString", 400, false, 0, u"", false},
                       {u"g_tool", u"Symbol / numer narzędzia", u"meString", 200, false, 0, u"", false},
                       {u"g_occ", u"OCC", u"meInteger", 150, true, 0, u"sec.", false},
                       {u"g_owyd", u"OW", u"meInteger", 150, true, 0, u"szt/h", false},
                       {u"G_G", u"Gniazdo", u"meFloat", 150, true, 0, u"szt./cykl", false},
                       {u"G_PAKIET", u"Opakowanie zbiorcze", u"meFloat", 150, true, 0, u"", false},
                       {u"G_GRAM", u"Waga produktu", u"meFloat", 150, true, 0, u"g", false},
                       {u"g_zam", u"Sugerowana ilosć zamówiona", u"meInteger", 150, true, 0, u"szt", false},
                       {u"g_og", u"Optymalna ilość gniazd", u"meInteger", 150, true, 0, u"", false},
                       {u"g_cp", u"Optymalny czas przezbrajania", u"meInteger", 150, true, 0, u"min.", false},
                       {u"g_cu", u"Optymalny czas ustawiania", u"meInteger", 150, true, 0, u"min.", false},
                   });
    EXPECT_EQ(fo.field(2).Options, u"Nazwa,Symbol1,Symbol2"_s);
    EXPECT_TRUE(fo.field(2).ListByIndex);
    EXPECT_EQ(fo.field(2).DefaultMode, 0);
    for (int i = 5; i <= 13; ++i) {
        EXPECT_EQ(fo.field(i).MinValue, 0) << i;
        EXPECT_EQ(fo.field(i).MaxValue, 99999999) << i;
    }
    for (int i = 1; i <= 13; ++i)
        EXPECT_FALSE(fo.field(i).NotNull) << i;
}

} // namespace
