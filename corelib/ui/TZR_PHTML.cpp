/*
 * Builds information-text lines by string concatenation: a label, the first indent tag, then a
 * value wrapped in a font tag of a colour chosen by kind, optionally bold. Integers are formatted
 * with QString::number and floats through util::NumberFormat, so every typed line goes through
 * line().
 */
#include "TZR_PHTML.h"

#include "look/WinColour.h"
#include "util/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace tv::ui {

QString TZR_PHTML::HtmlIndent(int i) const
{
    // The bounds check keeps the array access in range; with the default {200, 400}, HtmlIndent(1)
    // gives <ind ="400">.
    if (i < 0 || i >= int(Indents.size()))
        return {};
    return u"<ind =\""_s % QString::number(Indents[std::size_t(i)]) % u"\">"_s;
}

QString TZR_PHTML::HtmlFontColour(std::uint32_t colour) const
{
    return u"<font color =\""_s % look::winColourToString(colour) % u"\">"_s;
}

QString TZR_PHTML::line(const QString& label, std::uint32_t colour, const QString& value, bool bold) const
{
    // Every line puts Indents[0] right after its label, before the value.
    QString text = label % HtmlIndent(0);
    if (bold)
        text += u"<b>"_s;
    // The bold tags enclose the font tag, so the closing order </font></b> stays properly nested.
    text += HtmlFontColour(colour) % value % u"</font>"_s;
    if (bold)
        text += u"</b>"_s;
    return text;
}

QString TZR_PHTML::HtmlTextLine(const QString& label, const QString& value, bool bold) const
{
    return line(label, ColourText, value, bold);
}

QString TZR_PHTML::HtmlNumberLine(const QString& label, qint64 number, bool bold) const
{
    return line(label, ColourNumber, QString::number(number), bold);
}

QString TZR_PHTML::HtmlFloatLine(const QString& label, bool bold, const QString& format, double value) const
{
    return line(label, ColourNumber, util::NumberFormat::format(value, format), bold);
}

QString TZR_PHTML::HtmlUnit(const QString& text) const
{
    // A unit text takes the second indent, Indents[1], before it.
    return HtmlIndent(1) % text;
}

QString TZR_PHTML::HtmlPick(int index, const QStringList& texts)
{
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

} // namespace tv::ui
