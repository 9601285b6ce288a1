#pragma once

#include "log/LogViewerRecord.h"

#include <QIdentityProxyModel>

namespace tv::zrforms {

// The log grid's rows over the dataset's model: the kind column shows the
// kind's name (typst), and each row takes its kind's colours.
class LogRowsModel final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    LogRowsModel(const log::LogViewerRecord& kinds, int kindColumn, QObject* parent = nullptr);

    // The name of a kind in use, otherwise empty.
    QString kindName(int kind) const;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int kindOf(const QModelIndex& index) const;
    bool inUse(int kind) const { return kind >= 1 && kind <= m_kinds.kindCount; }

    log::LogViewerRecord m_kinds;
    int m_kindColumn = 0;
};

} // namespace tv::zrforms
