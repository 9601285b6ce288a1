#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace tv::ui {

// One piece of the small markup the program's texts use: <b>, <br>,
// <font color=...>, <ind x=...> and <img src="idx:N">. Other tags are
// dropped, their text kept.
struct HtmlToken
{
    enum class Kind
    {
        Text,
        Break,
        Indent,
        Image
    };
    Kind kind = Kind::Text;
    QString text; // Text
    bool bold = false;
    QColor colour; // invalid: the label's own text colour
    int value = 0; // Indent: x in pixels; Image: index into the image list
    QString link;  // Text inside <a href="...">: its target
};

// Reads the markup into tokens; entities &amp; &lt; &gt; &quot; &nbsp; become characters.
QList<HtmlToken> parseHtmlMarkup(const QString& html);

// "#RRGGBB", a colour name of the look (clRed, clMaroon, ...) or a plain
// colour name; invalid when none fits.
QColor markupColour(const QString& value);

} // namespace tv::ui
