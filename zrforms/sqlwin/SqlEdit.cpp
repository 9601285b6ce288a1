/*
 * A plain-text SQL editor that attaches the SQL highlighter to its document and paints a grey
 * guide line over the base painting.
 */
#include "sqlwin/SqlEdit.h"

#include "sqlwin/SqlHighlighter.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>

namespace tv::zrforms {

SqlEdit::SqlEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The document becomes the highlighter's parent and owns it.
    new SqlHighlighter(document());
}

void SqlEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // Example: with 8-pixel glyphs, a document margin of 4 and a scroll of 100, x is 640 + 4 - 100
    // = 544.
    const int x = int(fontMetrics().horizontalAdvance(QString(kRightMargin, QChar(u'x')))) +
                  int(document()->documentMargin()) - horizontalScrollBar()->value();
    QPainter painter(viewport());
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(x, 0, x, viewport()->height());
}

} // namespace tv::zrforms
