/*
 * Draws the rows of a picture combo list. The constructor copies the given images with pure red
 * masked out. paint fills the row, draws image n two pixels in, then draws the text after it.
 * sizeHint keeps the base width but uses itemHeight for every row.
 */
#include "PictureComboDelegate.h"

#include <QBitmap>
#include <QPainter>

namespace tv::records {

namespace {

constexpr int DefaultImageHeight = 16;

} // namespace

PictureComboDelegate::PictureComboDelegate(const QList<QPixmap>* images, QObject* parent)
    : QStyledItemDelegate(parent)
{
    // A null list leaves no images; every row then draws text only, and itemHeight is 16 + 4 = 20.
    if (images) {
        for (const QPixmap& image : *images)
            m_images.append(transparentRed(image));
    }
}

QPixmap PictureComboDelegate::transparentRed(const QPixmap& image)
{
    QPixmap result = image;
    // Only pixels exactly (255, 0, 0) become see-through.
    result.setMask(image.createMaskFromColor(QColor(255, 0, 0), Qt::MaskInColor));
    return result;
}

int PictureComboDelegate::itemHeight() const
{
    // Only the first image's height counts, e.g. 16-pixel images give 20-pixel rows.
    return (m_images.isEmpty() ? DefaultImageHeight : m_images.first().height()) + 4;
}

void PictureComboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    int textLeft = r.left() + 2;
    const int n = index.row();
    // Rows past the end of the image list draw text only, starting 2 pixels in.
    if (n >= 0 && n < m_images.size()) {
        painter->drawPixmap(r.left() + 2, r.top() + 2, m_images.at(n));
        // E.g. row left 0 and an image 16 wide put the text at x 24.
        textLeft = r.left() + m_images.at(n).width() + 8;
    }
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->drawText(QRect(textLeft, r.top(), r.right() - textLeft, r.height()), Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
}

QSize PictureComboDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight()};
}

} // namespace tv::records
