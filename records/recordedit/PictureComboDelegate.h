#pragma once

#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace tv::records {

// Draws item n of a picture list as image n of its image list, with pure
// red as the transparent colour, and the item's text right of the image.
class PictureComboDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PictureComboDelegate(const QList<QPixmap>* images, QObject* parent = nullptr);

    // Image height + 4, as the list's items are drawn.
    int itemHeight() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The image with its red areas see-through.
    static QPixmap transparentRed(const QPixmap& image);

private:
    QList<QPixmap> m_images;
};

} // namespace tv::records
