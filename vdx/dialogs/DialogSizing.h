#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

namespace tv::vdx {

// Widths of the message and question windows, from the width of their text in
// the window's font. Plain arithmetic, so tests can check it without a screen.
class DialogSizing final
{
public:
    // A message as its label lays it out. One line keeps the designed measure:
    // its advance, one line high. Several lines ("\n") take the widest line,
    // wrapped at maxWidth when wider, and the height of all lines; extraHeight
    // is what they need beyond one line, by which the window and everything
    // below the text move down.
    struct TextBlock
    {
        int width = 0;
        int height = 0;
        int extraHeight = 0;
        bool multiLine = false;
    };
    static TextBlock textBlock(const QFontMetrics& metrics, const QString& text, int maxWidth);

    // Tok1: text width at least 100, plus 65.
    static int ok1Width(int textWidth);
    // Tok1's button: half the window width.
    static int ok1ButtonWidth(int windowWidth);
    // Talarm2: w + round(w / 5), at least 200, plus 65.
    static int alarmWidth(int textWidth);
    // Ttaknie1: text width + 30, at least 200, plus 65.
    static int taknieWidth(int textWidth);
    // Ttakniecancel: text width + 30, at least 300, plus 65.
    static int takNieCancelWidth(int textWidth);
    // Tok4: the given width when above 150, otherwise the designed 209.
    static int ok4Width(int width);
    // TMiniMenu: 200 for a text narrower than 100, otherwise text width + 100.
    static int miniMenuWidth(int textWidth);
    // TMiniMenu: index (0-based) of the item that sizes the window, among the
    // first count items; a later item wins unless it is shorter.
    static int miniMenuLongestItem(const QStringList& items, int count);
};

} // namespace tv::vdx
