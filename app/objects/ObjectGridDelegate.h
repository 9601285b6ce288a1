#pragma once

#include <QStyledItemDelegate>

namespace tv::app {

class ObjectIcons;

// Cells of the object grid: the icon column drawn from the icon list, the
// category column by its name.
class ObjectGridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kIconColumn = 0;
    static constexpr int kCategoryColumn = 3;

    ObjectGridDelegate(const ObjectIcons& icons, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const ObjectIcons& m_icons;
};

} // namespace tv::app
