/*
 * Fills the shared record-editor description for the program's three forms. Each RE_ function
 * resets the description, sets its table and headers, then fills fields by number through three
 * helpers. plain sets column, caption, kind and optional width. text makes a string field without
 * its button. metric makes a 150-wide field limited to 0..99999999 with an optional unit. Each
 * function ends by setting FieldCount to the highest field number it filled.
 */
#include "RecordDescriptions.h"

#include "recordedit/TZR_FO.h"

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

using records::TZR_FOField;

// field returns a reference into the form, so callers can set further flags on the returned field.
// A width of 0 leaves Width unchanged.
TZR_FOField& plain(records::TZR_FO& form, int number, const QString& column, const QString& caption,
                   const QString& kind, int width)
{
    TZR_FOField& f = form.field(number);
    f.Column = column;
    f.Caption = caption;
    f.Kind = kind;
    if (width != 0)
        f.Width = width;
    return f;
}

TZR_FOField& text(records::TZR_FO& form, int number, const QString& column, const QString& caption, int width)
{
    TZR_FOField& f = plain(form, number, column, caption, u"meString"_s, width);
    f.ShowButton = false;
    return f;
}

// Without a unit, UnitText is set to an empty string.
TZR_FOField& metric(records::TZR_FO& form, int number, const QString& column, const QString& caption,
                    const QString& kind, const QString& unit = {})
{
    TZR_FOField& f = plain(form, number, column, caption, kind, 150);
    f.MinValue = 0;
    f.MaxValue = 99999999;
    f.UnitText = unit;
    return f;
}

} // namespace

void RecordDescriptions::RE_Produkt(records::TZR_FO& form)
{
    // One description object is shared between forms, so each function starts with Reset before
    // setting its own values.
    form.Reset();
    form.Table = u"p_prod"_s;
    form.ShowHeader = 1;
    form.Header1 = u"PRODUKT "_s;
    form.Header2 = u"lub inny obiekt: półprodukt, element, grupa produktów etc. "_s;
    // RecordName is a single space here, while RE_Comment clears it.
    form.RecordName = u" "_s;

    text(form, 1, u"Nazwa"_s, u"Nazwa"_s, 400).NotNull = true;
    text(form, 2, u"opis"_s, u"Opis"_s, 400);
    TZR_FOField& archive = plain(form, 3, u"archiwum"_s, u"Archiwalny "_s, u"meBool"_s, 100);
    archive.OnText = u"Tak"_s;
    archive.OffText = u"Nie"_s;
    archive.LineBelow = true;
    // The two group fields and the department field are tied to dictionaries 1, 102 and 3.
    plain(form, 4, u"grupa1"_s, u"Grupa 1"_s, u"meString"_s, 200).Dictionary = 1;
    plain(form, 5, u"grupa2"_s, u"Grupa 2"_s, u"meString"_s, 200).Dictionary = 102;
    TZR_FOField& department = plain(form, 6, u"dzial"_s, u"Dział / Wydział"_s, u"meString"_s, 200);
    department.Dictionary = 3;
    department.LineBelow = true;
    text(form, 7, u"sym1"_s, u"Symbol 1"_s, 200);
    text(form, 8, u"sym2"_s, u"Symbol 2"_s, 200);
    // On these string fields UnitText carries a hint instead of a unit.
    text(form, 9, u"bkod1"_s, u"KOD 1"_s, 200).UnitText = u"np. kod kreskowy"_s;
    text(form, 10, u"bkod2"_s, u"KOD 2"_s, 200).UnitText = u"np. kod kreskowy"_s;
    // This matches the ten fields numbered 1 to 10 above.
    form.FieldCount = 10;
}

void RecordDescriptions::RE_Comment(records::TZR_FO& form)
{
    form.Reset();
    form.Table = u"P_COMMENT"_s;
    form.ShowHeader = 1;
    form.Header1 = u"Komentarze i uwagi"_s;
    form.Header2.clear();
    form.RecordName.clear();
    text(form, 1, u"nazwa"_s, u"Tytuł notatki"_s, 300).NotNull = true;
    // The comment body lives in the memo column komentarz rather than in a numbered field, which
    // is why FieldCount stays 1.
    form.Memo1Used = true;
    form.Memo1Column = u"komentarz"_s;
    form.Memo1Caption = u"Komentarz"_s;
    form.ExtraColumnUsed = true;
    form.ExtraColumn = u"id_p"_s;
    form.FieldCount = 1;
}

void RecordDescriptions::RE_Metryka(records::TZR_FO& form)
{
    form.Reset();
    // Same table as RE_Produkt: the metric fields are further columns of the product row, which
    // TPDM's structure update script adds.
    form.Table = u"p_prod"_s;
    form.ShowHeader = 1;
    form.Header1 = u"Metryka produktu "_s;
    form.Header2 = u"dane produktu dla systemu Vantor OEE "_s;
    form.RecordName = u" "_s;

    text(form, 1, u"g_opis"_s, u"Opis \\ Uwagi"_s, 400);
    // The width of 0 keeps the default. g_x is an INTEGER column in the update script, so with
    // ListByIndex the choice is stored as its position in Options rather than as its text.
    TZR_FOField& name = plain(form, 2, u"g_x"_s, u"Jako nazwę produktu użyj"_s, u"meStringList"_s, 0);
    name.Options = u"Nazwa,Symbol1,Symbol2"_s;
    name.ListByIndex = true;
    text(form, 3, u"g_zopis"_s, u"Wzorzec(opis) numeru zlecenia"_s, 400);
    text(form, 4, u"g_tool"_s, u"Symbol / numer narzędzia"_s, 200);
    // Each kind matches its column type in the update script: meInteger for INTEGER columns and
    // meFloat for DOUBLE PRECISION ones.
    metric(form, 5, u"g_occ"_s, u"OCC"_s, u"meInteger"_s, u"sec."_s);
    metric(form, 6, u"g_owyd"_s, u"OW"_s, u"meInteger"_s, u"szt/h"_s);
    metric(form, 7, u"G_G"_s, u"Gniazdo"_s, u"meFloat"_s, u"szt./cykl"_s);
    metric(form, 8, u"G_PAKIET"_s, u"Opakowanie zbiorcze"_s, u"meFloat"_s);
    metric(form, 9, u"G_GRAM"_s, u"Waga produktu"_s, u"meFloat"_s, u"g"_s);
    metric(form, 10, u"g_zam"_s, u"Sugerowana ilosć zamówiona"_s, u"meInteger"_s, u"szt"_s);
    metric(form, 11, u"g_og"_s, u"Optymalna ilość gniazd"_s, u"meInteger"_s);
    metric(form, 12, u"g_cp"_s, u"Optymalny czas przezbrajania"_s, u"meInteger"_s, u"min."_s);
    metric(form, 13, u"g_cu"_s, u"Optymalny czas ustawiania"_s, u"meInteger"_s, u"min."_s);
    // This matches the thirteen fields numbered 1 to 13 above.
    form.FieldCount = 13;
}

} // namespace tv::app
