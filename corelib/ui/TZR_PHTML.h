#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace tv::ui {

// Builds the lines of mini-HTML of the information texts (label, indent,
// coloured value) for the HTML label.
class TZR_PHTML final
{
public:
    std::array<int, 2> Indents{200, 400};
    std::uint32_t ColourText = 128;      // maroon
    std::uint32_t ColourNumber = 0x8000; // green

    // An index outside Indents gives an empty text.
    QString HtmlIndent(int i) const;
    QString HtmlFontColour(std::uint32_t colour) const;
    QString HtmlTextLine(const QString& label, const QString& value, bool bold) const;
    QString HtmlNumberLine(const QString& label, qint64 number, bool bold) const;
    QString HtmlFloatLine(const QString& label, bool bold, const QString& format, double value) const;
    QString HtmlUnit(const QString& text) const;
    // The index-th text from 0; empty past either end.
    static QString HtmlPick(int index, const QStringList& texts);

private:
    QString line(const QString& label, std::uint32_t colour, const QString& value, bool bold) const;
};

} // namespace tv::ui
