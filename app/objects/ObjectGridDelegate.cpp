/*
 * Paints the object grid's cells. The icon column gets the normal item background with its text
 * removed, then the ObjectIcons pixmap at the cell's edit value. The category column shows the
 * name objectCategoryName gives for its value. Every other cell, and a category cell when no style
 * is available, falls back to the standard delegate.
 */
#include "ObjectGridDelegate.h"

#include "ObjectIcons.h"
#include "ObjectRecord.h"

#include <QPainter>

namespace tv::app {

ObjectGridDelegate::ObjectGridDelegate(const ObjectIcons& icons, QObject* parent)
    : QStyledItemDelegate(parent), m_icons(icons)
{
}

void ObjectGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    // Without a widget there is no style to draw the background with, so the icon column then goes
    // to the base paint and shows its raw number.
    if (index.column() == kIconColumn && style) {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // The text is cleared so the number stored in the cell is not drawn beneath the icon.
        plain.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
        const QPixmap icon = m_icons.icon(index.data(Qt::EditRole).toInt());
        // The icon sits 2 pixels in from the left and is centred vertically. For a 16-pixel icon
        // in a cell centred at y 50, its top is at 42. An index outside the list gives a null
        // pixmap, and only the background shows.
        if (!icon.isNull())
            painter->drawPixmap(option.rect.x() + 2, option.rect.center().y() - icon.height() / 2, icon);
        return;
    }
    if (index.column() == kCategoryColumn) {
        QStyleOptionViewItem named = option;
        initStyleOption(&named, index);
        named.text = objectCategoryName(index.data(Qt::EditRole).toInt());
        named.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (style) {
            style->drawControl(QStyle::CE_ItemViewItem, &named, painter, widget);
            return;
        }
    }
    QStyledItemDelegate::paint(painter, option, index);
}

} // namespace tv::app
