#pragma once

#include <QHeaderView>
#include <QList>
#include <QString>

namespace tv::app {

// A horizontal header whose sections may sit under a shared title band
// ("GRUPY" over three columns); other sections take the full height.
class GroupedHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    struct Group
    {
        int first = 0;
        int count = 0;
        QString caption;
    };

    explicit GroupedHeaderView(QWidget* parent = nullptr);

    void setGroups(const QList<Group>& groups);
    const QList<Group>& groups() const { return m_groups; }
    // The group a section belongs to, or null.
    const Group* groupOf(int section) const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void paintTitle(QPainter* painter, const QRect& rect, const QString& text) const;

    QList<Group> m_groups;
};

} // namespace tv::app
