/*
 * Turns a product row into the metric's HTML. fromRow copies the G_ columns into MetricValues, and
 * build formats them line by line through the TZR_PHTML helper it is given. build sets the
 * helper's Indents and ColourNumber before writing, and those settings stay on the helper after
 * the call.
 */
#include "MetricText.h"

#include "db/BrowseDataset.h"
#include "ui/TZR_PHTML.h"

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
constexpr int kIndentLabel = 250;
constexpr int kIndentUnit = 300;
constexpr std::uint32_t kRed = 255;
} // namespace

MetricValues MetricValues::fromRow(const db::BrowseDataset& products)
{
    MetricValues v;
    // An empty dataset leaves every field at its default.
    if (products.isEmpty())
        return v;
    v.opis = products.asString(u"G_OPIS"_s);
    v.x = products.asInt(u"G_X"_s);
    v.zopis = products.asString(u"G_ZOPIS"_s);
    v.tool = products.asString(u"G_TOOL"_s);
    v.occ = products.asInt(u"G_OCC"_s);
    v.owyd = products.asInt(u"G_OWYD"_s);
    v.g = products.asDouble(u"G_G"_s);
    v.pakiet = products.asDouble(u"G_PAKIET"_s);
    v.gram = products.asDouble(u"G_GRAM"_s);
    v.zam = products.asInt(u"G_ZAM"_s);
    v.og = products.asInt(u"G_OG"_s);
    v.cp = products.asInt(u"G_CP"_s);
    v.cu = products.asInt(u"G_CU"_s);
    return v;
}

QString MetricText::build(ui::TZR_PHTML& html, const MetricValues& v)
{
    // Set on every call because the helper is passed in from outside and may carry other settings.
    html.Indents = {kIndentLabel, kIndentUnit};
    html.ColourNumber = kRed;
    const QString br = u"<br>"_s;
    QString text = u"<b><font color=\"clblue\" size=\"11\">Metryka dla systemu Vantor OEE</font></b><br>"_s;
    text += html.HtmlTextLine(u"Opis / Uwagi"_s, v.opis, false) + br;
    // v.x picks one of the three field names through HtmlPick.
    text += html.HtmlTextLine(u"Jako produktu użyj pole "_s,
                              ui::TZR_PHTML::HtmlPick(v.x, {u"Nazwa"_s, u"Symbol1"_s, u"Symbol2"_s}), true) +
            br;
    text += html.HtmlTextLine(u"Wzorzec (opis) numeru zlecenia"_s, v.zopis, false) + br;
    text += html.HtmlTextLine(u"Symbol narzędzia"_s, v.tool, true) + br;
    // Numeric lines follow the same shape: the label with its value, a unit where one applies,
    // then a line break.
    text += html.HtmlNumberLine(u"OCC (opt. czas cyklu)"_s, v.occ, true) + html.HtmlUnit(u"sec."_s) + br;
    text += html.HtmlNumberLine(u"Optymalna wydajność"_s, v.owyd, true) + html.HtmlUnit(u"szt/h"_s) + br;
    text += html.HtmlFloatLine(u"Gniazdo (ilość na cykl)"_s, true, u"0.##"_s, v.g) +
            html.HtmlUnit(u"szt/cykl."_s) + br;
    text += html.HtmlFloatLine(u"Ilość w opakowaniu zbiorczym "_s, true, u"0.##"_s, v.pakiet) +
            html.HtmlUnit(u"szt"_s) + br;
    text += html.HtmlFloatLine(u"Waga produktu "_s, true, u"0.00"_s, v.gram) + html.HtmlUnit(u"g"_s) + br;
    text += html.HtmlNumberLine(u"Sugerowana (typowa) ilosć w zamówieniu"_s, v.zam, true) +
            html.HtmlUnit(u"szt"_s) + br;
    text += html.HtmlNumberLine(u"Optymalna ilość gniazd"_s, v.og, true) + br;
    text += html.HtmlNumberLine(u"Optymalny czas przezbrajania"_s, v.cp, true) + html.HtmlUnit(u"min"_s) + br;
    text += html.HtmlNumberLine(u"Optymalny czas ustawiania"_s, v.cu, true) + html.HtmlUnit(u"min"_s) + br;
    return text;
}

} // namespace tv::app
