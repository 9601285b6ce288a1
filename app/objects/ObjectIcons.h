#pragma once

#include <QList>
#include <QPixmap>

namespace tv::app {

// The icon list of product objects: 28 icons of 16 x 16 pixels; an
// object's ico column is an index into it.
class ObjectIcons final
{
public:
    static constexpr int kCount = 28;
    static constexpr int kSize = 16;

    ObjectIcons();

    const QList<QPixmap>& list() const { return m_icons; }
    // An empty pixmap for an index outside the list.
    QPixmap icon(int index) const;

private:
    QList<QPixmap> m_icons;
};

} // namespace tv::app
