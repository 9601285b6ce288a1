#pragma once

#include "FbField.h"
#include "FbParam.h"
#include "FilterExpression.h"

#include <QFlags>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace tv::db {

class FbConnection;
class FbError;
class FbQuery;
class FbTransaction;
class RowFetcher;

enum class LocateOption
{
    CaseInsensitive = 0x1,
    PartialKey = 0x2, // the value is a prefix of the field
    Wildcard = 0x4,   // "%" in the value stands for any run of characters
    Contains = 0x8    // the value occurs anywhere in the field, taken literally
};
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

struct SortKey
{
    QString field;
    bool descending = false;
};

// Display patterns of a dataset: Qt date/time patterns, number patterns as
// the windows write them ("#,##0.00"), handed to the number formatter.
struct DisplayFormats
{
    QString dateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QString date = QStringLiteral("yyyy-MM-dd");
    QString time = QStringLiteral("HH:mm:ss");
    QString number; // empty: plain shortest form
};

// A select cached in memory, with a current row, locate, an in-memory sort
// and a client-side filter, as the list windows use it. open() reads the
// first rows and the rest arrive while the event loop is idle; whatever needs
// every row (rowCount, last, locate past the rows held, sort, filter) reads
// the rest at once. Row numbers are 0-based positions in the visible
// (filtered, sorted) order.
class BrowseDataset final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowseDataset)

public:
    BrowseDataset(FbConnection& connection, FbTransaction& transaction, QObject* parent = nullptr);
    ~BrowseDataset() override;

    FbTransaction& transaction() const;
    void setSql(const QString& sql); // closes the dataset
    const QString& sql() const;
    FbParam param(const QString& name);

    // Runs the select and caches its first rows; starts the transaction when
    // needed and leaves it open. Throws FbError; the dataset is then closed.
    // A failure while the rest arrives closes the dataset and is sent as
    // fetchFailed.
    void open();
    void close();
    bool isOpen() const { return m_open; }
    // Re-reads with the same statement and parameters and moves back to the
    // row with the same "ID" (or the same row number when there is no ID).
    void refresh();

    // Fields
    const std::vector<FbField>& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString& name) const; // case-insensitive, -1 when absent

    // Rows and the current row. rowCount() and totalRowCount() read every row.
    int rowCount() const;
    int totalRowCount() const; // ignoring the filter
    bool isEmpty() const { return m_view.empty(); }
    // Rows that can be shown without waiting; grows while fetching.
    int fetchedRowCount() const { return int(m_view.size()); }
    bool isFetching() const;
    // Rows the first read of open() takes (a screenful and some).
    void setFirstFetch(int rows) { m_firstFetch = qMax(1, rows); }
    // One more slice now (a grid scrolled to the last row held); every row.
    void fetchMore() const;
    void fetchAll() const;
    // Memory of the cached rows.
    qint64 cacheBytes() const;
    int recNo() const { return m_current; } // -1 when empty
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();  // past the last row sets eof and stays on the last
    void prior(); // before the first sets bof and stays on the first
    bool moveTo(int row);

    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& field) const;
    QVariant value(const QString& field) const; // current row; invalid when none
    bool isNull(const QString& field) const;
    int asInt(const QString& field) const;
    QString asString(const QString& field) const;
    double asDouble(const QString& field) const;
    QDateTime asDateTime(const QString& field) const;
    std::vector<QVariant> rowValues(int row) const;

    // Locate: from the first row, onwards from the row after the current one,
    // or backwards from the row before it. Moves there and returns true when
    // found; the current row stays otherwise.
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {});
    bool locateNext(const QString& field, const QVariant& value, LocateOptions options = {});
    bool locatePrior(const QString& field, const QVariant& value, LocateOptions options = {});
    // Moves to the row whose field "ID" equals id: exact, no options.
    bool locateId(qint64 id);

    // Sort by fields in memory (stable; NULL first ascending). Empty list:
    // back to the server's order.
    void sort(const QList<SortKey>& keys);
    const QList<SortKey>& sortKeys() const { return m_sortKeys; }

    // Filter: parses the text (false and the evaluator's message on a fault,
    // nothing changes then); applied while filtered is on.
    bool setFilter(const QString& expression, QString* error = nullptr);
    const QString& filter() const { return m_filterText; }
    void setFiltered(bool on);
    bool isFiltered() const { return m_filtered; }
    void setFilterCaseInsensitive(bool on);

    // Display
    void setDisplayFormats(const DisplayFormats& formats);
    const DisplayFormats& displayFormats() const { return m_formats; }
    // Per field, by name; may be set before the dataset is opened.
    void setDisplayFormat(const QString& field, const QString& pattern);
    QString displayText(int row, int column) const;
    QString displayText(int row, const QString& field) const;

    // While disabled no currentChanged is sent; enabling sends one if the row
    // moved. Paired by a DisabledControls guard.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

Q_SIGNALS:
    void aboutToReset(); // rows are about to be replaced (open, close, sort, filter)
    void reset();        // rows were replaced
    void currentChanged(int row);
    // Rows first..last arrived at the end of the visible rows.
    void rowsAboutToArrive(int first, int last);
    void rowsArrived();
    // The rest of the rows could not be read: the dataset is closed.
    void fetchFailed(const tv::db::FbError& error);

private:
    friend class DisabledControls;

    void releaseControls(bool notify);
    void rebuildView();
    void setCurrent(int row, bool notify = true);
    void notifyCurrent();
    int findRow(int column, const QVariant& value, LocateOptions options, int from, int step) const;
    bool needsEveryRow() const;
    // Background reads report failures instead of throwing to their caller.
    bool fetchGuarded(int count) const;
    void onRowsArrived(int first, int count);
    void onFetchFailed(const FbError& error);
    void failFetch(const FbError& error);

    std::unique_ptr<FbQuery> m_query;
    std::unique_ptr<RowFetcher> m_fetcher;
    bool m_open = false;
    int m_firstFetch = 50;
    quint64 m_generation = 0; // of open(): a late failure of an earlier read is dropped
    std::vector<FbField> m_fields;
    QHash<QString, int> m_fieldIndex;
    std::vector<int> m_view;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    QList<SortKey> m_sortKeys;
    QString m_filterText;
    FilterExpression m_filterExpr;
    bool m_filtered = false;
    bool m_filterCaseInsensitive = false;
    DisplayFormats m_formats;
    QHash<QString, QString> m_fieldFormats; // upper-case field name -> pattern
    int m_disabled = 0;
    int m_notifiedRow = -1;
    bool m_pendingNotify = false;
};

} // namespace tv::db

Q_DECLARE_OPERATORS_FOR_FLAGS(tv::db::LocateOptions)
