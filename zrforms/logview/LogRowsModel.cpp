/*
 * An identity proxy over the log rows that shows the kind column's number as the kind's name,
 * aligned left, and gives every cell of a row the background and text colours of its kind. Kinds
 * are numbered from 1, so kind 1 reads entry 0 of the record's arrays.
 */
#include "logview/LogRowsModel.h"

#include "look/WinColour.h"

#include <QBrush>

namespace tv::zrforms {

LogRowsModel::LogRowsModel(const log::LogViewerRecord& kinds, int kindColumn, QObject* parent)
    : QIdentityProxyModel(parent), m_kinds(kinds), m_kindColumn(kindColumn)
{
    // The count is held to the array size, so the lookups below stay inside the arrays.
    m_kinds.kindCount = qBound(0, m_kinds.kindCount, int(m_kinds.kindNames.size()));
}

QString LogRowsModel::kindName(int kind) const
{
    return inUse(kind) ? m_kinds.kindNames[std::size_t(kind - 1)] : QString();
}

int LogRowsModel::kindOf(const QModelIndex& index) const
{
    // The kind comes from the source's edit value in the same row's kind column, not from the name
    // this proxy displays.
    return QIdentityProxyModel::data(index.siblingAtColumn(m_kindColumn), Qt::EditRole).toInt();
}

QVariant LogRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == m_kindColumn)
            return kindName(kindOf(index));
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == m_kindColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Qt::BackgroundRole:
    // This applies to every column, so the whole row takes its kind's colours.
    case Qt::ForegroundRole: {
        // Kinds past the count have no colours of their own: such rows keep the grid's.
        const int kind = kindOf(index);
        if (!inUse(kind))
            return {};
        const auto k = std::size_t(kind - 1);
        // The stored values are Windows colour values, and fromWinColour turns them into QColor.
        return QBrush(look::fromWinColour(role == Qt::BackgroundRole ? m_kinds.kindColours[k]
                                                                     : m_kinds.kindTextColours[k]));
    }
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace tv::zrforms
