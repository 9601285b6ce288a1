#pragma once

#include <QStyledItemDelegate>

namespace tv::app {

// Cells of the product grid: the selected cell white on blue, and the
// archive column as a flat check box (1 ticked, 0 clear).
class ProductGridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ProductGridDelegate(int checkColumn, QObject* parent = nullptr);

    int checkColumn() const { return m_checkColumn; }
    static bool ticked(const QVariant& value);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_checkColumn = -1;
};

} // namespace tv::app
