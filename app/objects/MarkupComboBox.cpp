/*
 * Keeps the markup items readable in the closed box: the delegate draws the open list, and
 * paintEvent draws the current text itself.
 */
#include "MarkupComboBox.h"

#include "browser/MarkupCellDelegate.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tv::app {

MarkupComboBox::MarkupComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new MarkupCellDelegate(this));
}

void MarkupComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString markup = option.currentText;
    // Cleared so the style paints the frame and label area without the raw tags; the parsed runs
    // are drawn over it next.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    QRect area = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    area.adjust(2, 0, 0, 0);
    int x = area.left();
    for (const MarkupCellDelegate::Run& run : MarkupCellDelegate::parse(markup)) {
        QFont font = this->font();
        font.setBold(run.bold);
        painter.setFont(font);
        const int width = QFontMetrics(font).horizontalAdvance(run.text);
        painter.drawText(QRect(x, area.top(), width, area.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         run.text);
        // Each run starts where the previous one's width ended, so bold and plain parts join on
        // one line.
        x += width;
    }
}

} // namespace tv::app
