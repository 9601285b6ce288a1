/*
 * Paints a cell's display text as a row of runs, bold between "<b>" and "</b>". parse splits the
 * text into runs; paint draws the normal cell background, then draws each run left to right in the
 * cell's font, moving the left edge on by the run's measured width.
 */
#include "MarkupCellDelegate.h"

#include "CellBackground.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace tv::app {

MarkupCellDelegate::MarkupCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QList<MarkupCellDelegate::Run> MarkupCellDelegate::parse(const QString& markup)
{
    static const QString open = u"<b>"_s;
    static const QString close = u"</b>"_s;
    QList<Run> runs;
    bool bold = false;
    qsizetype from = 0;
    // The tag searched for alternates between open and close, ignoring case. "a<B>b</b>c" gives a,
    // bold b, c. An unclosed "<b>x" gives a bold x, and "<b></b>" gives no runs.
    while (from < markup.size()) {
        const QString& tag = bold ? close : open;
        const qsizetype at = markup.indexOf(tag, from, Qt::CaseInsensitive);
        const qsizetype end = at < 0 ? markup.size() : at;
        if (end > from)
            runs.append({markup.mid(from, end - from), bold});
        if (at < 0)
            break;
        from = at + tag.size();
        bold = !bold;
    }
    return runs;
}

void MarkupCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    // The text and font come from the model through initStyleOption, not from the option passed
    // in.
    initStyleOption(&plain, index);
    const QString markup = plain.text;
    drawCellBackground(painter, plain);

    painter->save();
    // The clip keeps a long last run from spilling into the next cell.
    painter->setClipRect(option.rect);
    QRect area = option.rect.adjusted(3, 0, -3, 0);
    for (const Run& run : parse(markup)) {
        QFont font = plain.font;
        font.setBold(run.bold);
        painter->setFont(font);
        const QFontMetrics metrics(font);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run.text);
        area.setLeft(area.left() + metrics.horizontalAdvance(run.text));
        // Stops once the runs have used up the cell's width.
        if (area.width() <= 0)
            break;
    }
    painter->restore();
}

} // namespace tv::app
