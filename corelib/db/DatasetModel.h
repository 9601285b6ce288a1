#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

namespace tv::db {

class BrowseDataset;

// The grid's view of a browse dataset: one row per visible row, display
// text through the dataset's display formats, the current row kept in step.
class DatasetModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatasetModel)

public:
    struct Column
    {
        QString field;
        QString caption;
    };

    explicit DatasetModel(BrowseDataset& dataset, QObject* parent = nullptr);

    // Shown columns; empty list shows every field with its name as caption.
    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return m_columns; }
    int fieldOfColumn(int column) const; // dataset field index, -1 when unknown

    BrowseDataset& dataset() const { return m_dataset; }
    int currentRow() const;
    void setCurrentRow(int row); // moves the dataset

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A grid scrolled to the last row held asks for the next rows.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    void currentRowChanged(int row);

private:
    void mapColumns();

    BrowseDataset& m_dataset;
    QList<Column> m_columns;
    QList<int> m_fieldIndexes;
};

} // namespace tv::db
