#pragma once

#include <QList>
#include <QStyledItemDelegate>

namespace tv::app {

// Draws a cell's text with its "<b>" … "</b>" runs in bold. Nothing else of
// the text is taken as markup, so stored values show as they are.
class MarkupCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct Run
    {
        QString text;
        bool bold = false;
    };

    explicit MarkupCellDelegate(QObject* parent = nullptr);

    static QList<Run> parse(const QString& markup);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tv::app
