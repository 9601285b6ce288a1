/*
 * Paints a horizontal header where the sections of each group share a caption band, spanning their
 * combined width, above their own titles, while sections in no group draw one title over the full
 * height. setGroups stores the groups, then asks for new geometry and a repaint. sizeHint doubles
 * the height once any group exists. paintSection looks up the section's group, draws the caption
 * across the group and the section's own title below it, and uses paintTitle for every box.
 */
#include "GroupedHeaderView.h"

#include <QPainter>

namespace tv::app {

GroupedHeaderView::GroupedHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Sections ignore clicks.
    setSectionsClickable(false);
}

void GroupedHeaderView::setGroups(const QList<Group>& groups)
{
    m_groups = groups;
    // Needed because sizeHint changes as soon as the group list becomes non-empty.
    updateGeometry();
    viewport()->update();
}

const GroupedHeaderView::Group* GroupedHeaderView::groupOf(int section) const
{
    // The first group whose range first to first+count-1 holds the section wins; for example,
    // first 2 with count 3 covers sections 2, 3 and 4, and a count of 0 covers none.
    for (const Group& group : m_groups) {
        if (section >= group.first && section < group.first + group.count)
            return &group;
    }
    return nullptr;
}

QSize GroupedHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (!m_groups.isEmpty()) {
        // Each band holds a whole line of the titles' font, descenders included.
        const int band = qMax(size.height(), fontMetrics().height() + 6);
        // For example, a default height of 18 and a font height of 14 give band = max(18, 20) = 20
        // and a header 40 high.
        size.setHeight(band * 2);
    }
    return size;
}

void GroupedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const Group* group = groupOf(logicalIndex);
    if (!group) {
        paintTitle(painter, rect, text);
        return;
    }
    // With an odd height the lower title gets the extra pixel: 41 gives a caption 20 high and a
    // title 21 high.
    const int half = rect.height() / 2;
    // Each member paints the whole band, so it reads the same whichever repaints.
    const int left = sectionViewportPosition(group->first);
    const int last = group->first + group->count - 1;
    // The right edge of the group is the last member's viewport position plus its width.
    const int right = sectionViewportPosition(last) + sectionSize(last);
    painter->save();
    paintTitle(painter, QRect(left, rect.top(), right - left, half), group->caption);
    painter->restore();
    paintTitle(painter, QRect(rect.left(), rect.top() + half, rect.width(), rect.height() - half), text);
}

void GroupedHeaderView::paintTitle(QPainter* painter, const QRect& rect, const QString& text) const
{
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().mid().color());
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->setPen(palette().buttonText().color());
    painter->setFont(font());
    painter->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace tv::app
