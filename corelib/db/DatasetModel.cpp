/*
 * Exposes a `BrowseDataset` as a Qt table model. The dataset's reset and row-arrival signals are
 * relayed as Qt model resets and row insertions, and `currentChanged` is forwarded as
 * `currentRowChanged`. Columns map to dataset fields through `m_fieldIndexes`, which is rebuilt on
 * every reset and on `setColumns`. Rows come from the fetched row count, and `fetchMore` asks the
 * dataset for the next rows.
 */
#include "DatasetModel.h"

#include "BrowseDataset.h"

namespace tv::db {

DatasetModel::DatasetModel(BrowseDataset& dataset, QObject* parent)
    : QAbstractTableModel(parent), m_dataset(dataset)
{
    connect(&m_dataset, &BrowseDataset::aboutToReset, this, [this] { beginResetModel(); });
    // Columns are remapped before `endResetModel`, so views query the new column count.
    connect(&m_dataset, &BrowseDataset::reset, this, [this] {
        mapColumns();
        endResetModel();
    });
    connect(&m_dataset, &BrowseDataset::currentChanged, this, &DatasetModel::currentRowChanged);
    // `rowsAboutToArrive` and `rowsArrived` must come in pairs, because each pair brackets one
    // `beginInsertRows`/`endInsertRows`.
    connect(&m_dataset, &BrowseDataset::rowsAboutToArrive, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&m_dataset, &BrowseDataset::rowsArrived, this, [this] { endInsertRows(); });
    mapColumns();
}

void DatasetModel::setColumns(const QList<Column>& columns)
{
    beginResetModel();
    m_columns = columns;
    mapColumns();
    endResetModel();
}

// With no columns set, column i shows field i. Otherwise each column keeps whatever `fieldIndex`
// returns for its field name, and a negative index is treated as no field by `data` and
// `headerData`.
void DatasetModel::mapColumns()
{
    m_fieldIndexes.clear();
    if (m_columns.isEmpty()) {
        for (int i = 0; i < m_dataset.fieldCount(); ++i)
            m_fieldIndexes << i;
        return;
    }
    for (const Column& column : std::as_const(m_columns))
        m_fieldIndexes << m_dataset.fieldIndex(column.field);
}

int DatasetModel::fieldOfColumn(int column) const
{
    // Returns -1 for a column outside the map.
    return column >= 0 && column < m_fieldIndexes.size() ? m_fieldIndexes[column] : -1;
}

int DatasetModel::currentRow() const
{
    return m_dataset.recNo();
}

void DatasetModel::setCurrentRow(int row)
{
    m_dataset.moveTo(row);
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_dataset.fetchedRowCount();
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    // More rows can be fetched only while the dataset is still fetching.
    return !parent.isValid() && m_dataset.isFetching();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        m_dataset.fetchMore();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fieldIndexes.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int field = fieldOfColumn(index.column());
    if (field < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_dataset.displayText(index.row(), field);
    case Qt::EditRole:
        return m_dataset.value(index.row(), field);
    case Qt::TextAlignmentRole:
        // Numeric fields are right-aligned, and all others left-aligned.
        if (m_dataset.fields()[size_t(field)].isNumeric())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!m_columns.isEmpty())
        return section < m_columns.size() ? m_columns[section].caption : QString();
    const int field = fieldOfColumn(section);
    return field >= 0 ? m_dataset.fields()[size_t(field)].name : QString();
}

} // namespace tv::db
