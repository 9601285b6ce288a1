/*
 * Converts between QColor and the layout's 0x00BBGGRR numbers and cl names, using one table of
 * twenty named colours for both directions.
 */
#include "WinColour.h"

#include <array>

using namespace Qt::StringLiterals;

namespace tv::look {

namespace {

struct NamedColour
{
    QStringView name;
    std::uint32_t bgr;
};

constexpr std::array<NamedColour, 20> namedColours{{
    {u"clBlack", 0x000000},      {u"clMaroon", 0x000080},  {u"clGreen", 0x008000}, {u"clOlive", 0x008080},
    {u"clNavy", 0x800000},       {u"clPurple", 0x800080},  {u"clTeal", 0x808000},  {u"clGray", 0x808080},
    {u"clSilver", 0xC0C0C0},     {u"clRed", 0x0000FF},     {u"clLime", 0x00FF00},  {u"clYellow", 0x00FFFF},
    {u"clBlue", 0xFF0000},       {u"clFuchsia", 0xFF00FF}, {u"clAqua", 0xFFFF00},  {u"clWhite", 0xFFFFFF},
    {u"clMoneyGreen", 0xC0DCC0}, {u"clSkyBlue", 0xF0CAA6}, {u"clCream", 0xF0FBFF}, {u"clMedGray", 0xA4A0A0},
}};

} // namespace

QColor fromWinColour(std::uint32_t bgr)
{
    // Red comes from the low byte: 0x0000FF gives QColor(255, 0, 0). The top byte is ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::uint32_t toWinColour(const QColor& colour)
{
    // toRgb comes first, so a colour held in another spec, such as HSV, still yields its RGB
    // components.
    const QColor rgb = colour.toRgb();
    return std::uint32_t(rgb.red()) | (std::uint32_t(rgb.green()) << 8) | (std::uint32_t(rgb.blue()) << 16);
}

std::optional<QColor> colourFromName(QStringView name)
{
    for (const NamedColour& c : namedColours) {
        if (name.compare(c.name, Qt::CaseInsensitive) == 0)
            return fromWinColour(c.bgr);
    }
    return std::nullopt;
}

QString winColourToString(std::uint32_t bgr)
{
    // The first entry with a matching number wins; no two entries in the table share a number.
    for (const NamedColour& c : namedColours) {
        if (c.bgr == bgr)
            return c.name.toString();
    }
    // Unnamed numbers become upper-case hex padded to eight digits: 0x123456 gives "$00123456".
    return u"$"_s + QString::number(bgr, 16).toUpper().rightJustified(8, u'0');
}

} // namespace tv::look
