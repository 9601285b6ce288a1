/*
 * BrowseDataset owns a query and a RowFetcher. The fetcher's row cache holds the rows in server
 * order, and m_view maps each visible row number to an index in that cache. With no sort and no
 * active filter, arriving rows are appended to m_view one-to-one. A sort or an active filter makes
 * the dataset read every row and rebuild m_view through rebuildView. Moves go through setCurrent:
 * currentChanged is held while controls are disabled and skipped when the row equals the one last
 * notified. m_generation lets queued fetch failures from an earlier read be dropped.
 */
#include "BrowseDataset.h"

#include "DisabledControls.h"
#include "FbError.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "RowFetcher.h"
#include "ValueCompare.h"
#include "util/NumberFormat.h"

#include <QDebug>
#include <QLocale>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

const QString IdField = u"ID"_s;

} // namespace

// Members are built in declaration order, so m_query already exists when the RowFetcher is given
// *m_query.
BrowseDataset::BrowseDataset(FbConnection& connection, FbTransaction& transaction, QObject* parent)
    : QObject(parent), m_query(std::make_unique<FbQuery>(connection, transaction)),
      m_fetcher(std::make_unique<RowFetcher>(*m_query))
{
    m_query->setDecodeRows(false);
    connect(m_fetcher.get(), &RowFetcher::rowsArrived, this, &BrowseDataset::onRowsArrived);
    connect(m_fetcher.get(), &RowFetcher::failed, this, &BrowseDataset::onFetchFailed);
    // Ending the transaction closes the cursor: the rest of the rows is read first.
    connect(&transaction, &FbTransaction::aboutToEnd, this, [this] { fetchGuarded(INT_MAX); });
}

BrowseDataset::~BrowseDataset() = default;

FbTransaction& BrowseDataset::transaction() const
{
    return m_query->transaction();
}

void BrowseDataset::setSql(const QString& sql)
{
    close();
    m_query->setSql(sql);
}

const QString& BrowseDataset::sql() const
{
    return m_query->sql();
}

FbParam BrowseDataset::param(const QString& name)
{
    return m_query->param(name);
}

// aboutToReset comes before any state changes so views can let go of the old rows. The generation
// is bumped and the fetcher cancelled before its rows are cleared.
void BrowseDataset::open()
{
    Q_EMIT aboutToReset();
    ++m_generation;
    m_fetcher->cancel();
    m_open = false;
    m_fetcher->rows().clear();
    m_view.clear();
    m_current = -1;
    try {
        if (!m_query->transaction().isActive())
            m_query->transaction().start();
        m_query->exec();
        m_fields = m_query->fields();
        m_fieldIndex.clear();
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_fieldIndex.insert(m_fields[i].name.toUpper(), int(i));
        m_fetcher->begin(m_firstFetch);
        m_open = true;
        // This runs after m_open is set, so a filter that is on is re-parsed against the new
        // fields and applied through setFiltered. A filter that no longer parses switches
        // filtering off.
        if (!m_filterText.isEmpty() && !setFilter(m_filterText))
            m_filtered = false; // the new field list no longer fits the filter
        if (needsEveryRow())
            m_fetcher->fetchUpTo(INT_MAX);
    } catch (...) {
        m_open = false;
        m_fetcher->cancel();
        m_fetcher->rows().clear();
        m_view.clear();
        m_bof = m_eof = true;
        Q_EMIT reset();
        throw;
    }
    rebuildView();
    Q_EMIT reset();
    // -2 never equals a row or -1, so first() is sure to send currentChanged after the reset.
    m_notifiedRow = -2;
    first();
}

void BrowseDataset::close()
{
    // A dataset that is already closed and empty sends no reset signals.
    if (!m_open && m_fetcher->rows().size() == 0)
        return;
    Q_EMIT aboutToReset();
    ++m_generation;
    m_fetcher->cancel();
    m_open = false;
    m_fetcher->rows().clear();
    m_view.clear();
    m_current = -1;
    m_bof = m_eof = true;
    Q_EMIT reset();
    // Runs after reset so views hear currentChanged(-1), unless -1 was already the notified row or
    // controls are disabled.
    setCurrent(-1);
}

// The DisabledControls guard holds the currentChanged signals that open and the locate send while
// it lives. Example: the current row is 7 with ID 1234. If that ID is gone after reopening and 5
// rows remain, the dataset moves to min(7, 4) = row 4.
void BrowseDataset::refresh()
{
    const int idColumn = fieldIndex(IdField);
    const QVariant id = (idColumn >= 0 && m_current >= 0) ? value(m_current, idColumn) : QVariant();
    const int row = m_current;
    const DisabledControls hold(*this);
    open();
    if (!id.isNull() && fieldIndex(IdField) >= 0 && locateId(id.toLongLong())) {
        // found again
    } else if (row >= 0 && !m_view.empty()) {
        moveTo(std::min(row, rowCount() - 1));
    }
}

int BrowseDataset::rowCount() const
{
    fetchAll();
    return int(m_view.size());
}

int BrowseDataset::totalRowCount() const
{
    fetchAll();
    return m_fetcher->rows().size();
}

bool BrowseDataset::isFetching() const
{
    return m_open && !m_fetcher->atEnd();
}

void BrowseDataset::fetchMore() const
{
    if (!isFetching())
        return;
    try {
        m_fetcher->fetchSlice();
    } catch (const FbError& error) {
        m_fetcher->cancel();
        Q_EMIT m_fetcher->failed(error);
    }
}

void BrowseDataset::fetchAll() const
{
    fetchGuarded(INT_MAX);
}

// count is a total row count, not an increment. The result is true only when visible rows grew, so
// callers that loop stop once the server has no more. Read errors are cancelled and passed on as
// failed instead of thrown.
bool BrowseDataset::fetchGuarded(int count) const
{
    if (!isFetching())
        return false;
    const int before = fetchedRowCount();
    try {
        m_fetcher->fetchUpTo(count);
    } catch (const FbError& error) {
        m_fetcher->cancel();
        Q_EMIT m_fetcher->failed(error);
        return false;
    }
    return fetchedRowCount() > before;
}

// An estimate: cached row memory plus the view's allocated ints.
qint64 BrowseDataset::cacheBytes() const
{
    return m_fetcher->rows().memoryBytes() + qint64(m_view.capacity() * sizeof(int));
}

// Both a sort and an active filter compute m_view over the whole cache, so they need every row.
bool BrowseDataset::needsEveryRow() const
{
    return !m_sortKeys.isEmpty() || (m_filtered && m_filterExpr.isValid());
}

void BrowseDataset::onRowsArrived(int first, int count)
{
    // In those cases rows arriving in the background are left out of the view until rebuildView
    // runs again.
    if (needsEveryRow() || !m_open)
        return; // the view is rebuilt once every row is in
    const int from = int(m_view.size());
    Q_EMIT rowsAboutToArrive(from, from + count - 1);
    m_view.reserve(size_t(first + count));
    for (int i = first; i < first + count; ++i)
        m_view.push_back(i);
    // Example: 50 rows are visible and the current row is 49 with eof set. When 50 more arrive,
    // from is 50, so eof is cleared.
    if (m_current >= 0 && m_eof && m_current == from - 1)
        m_eof = false; // the last row is no longer the last
    Q_EMIT rowsArrived();
}

void BrowseDataset::onFetchFailed(const FbError& error)
{
    // Closing inside the caller (a grid asking for rows) would pull its rows
    // away under it: the dataset closes from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this, error, generation = m_generation] {
            // A failure queued before a later open or close belongs to a read that no longer
            // exists, so it is dropped.
            if (generation == m_generation)
                failFetch(error);
        },
        Qt::QueuedConnection);
}

void BrowseDataset::failFetch(const FbError& error)
{
    qWarning().noquote() << error.message();
    // The dataset is closed before fetchFailed is sent, so handlers already see it closed.
    close();
    Q_EMIT fetchFailed(error);
}

int BrowseDataset::fieldIndex(const QString& name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

void BrowseDataset::first()
{
    setCurrent(m_view.empty() ? -1 : 0);
    // bof is set even when there are rows; eof is set only when the view is empty.
    m_bof = true;
    m_eof = m_view.empty();
}

void BrowseDataset::last()
{
    fetchAll();
    setCurrent(int(m_view.size()) - 1);
    m_bof = m_view.empty();
    m_eof = true;
}

void BrowseDataset::next()
{
    // Asks for a total of m_current + 2 rows, one past the next row. Example: row 49 of 50 held
    // asks for 51. When none arrives, eof is set and the current row stays.
    if (m_current + 1 >= fetchedRowCount())
        fetchGuarded(m_current + 2);
    if (m_current + 1 < fetchedRowCount()) {
        setCurrent(m_current + 1);
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void BrowseDataset::prior()
{
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

bool BrowseDataset::moveTo(int row)
{
    if (row >= fetchedRowCount())
        fetchGuarded(row + 1);
    // A negative row is refused without reading anything.
    if (row < 0 || row >= fetchedRowCount())
        return false;
    setCurrent(row);
    m_bof = m_eof = false;
    return true;
}

QVariant BrowseDataset::value(int row, int column) const
{
    if (row >= fetchedRowCount())
        fetchGuarded(row + 1);
    if (row < 0 || row >= fetchedRowCount() || column < 0 || column >= fieldCount())
        return {};
    // The visible row number is translated through m_view to its index in the cache. Out of range,
    // including an unknown column, gives an invalid QVariant.
    return m_fetcher->rows().value(m_view[size_t(row)], column);
}

QVariant BrowseDataset::value(int row, const QString& field) const
{
    return value(row, fieldIndex(field));
}

QVariant BrowseDataset::value(const QString& field) const
{
    // An unknown field name throws. With no current row (-1), the result is an invalid QVariant.
    if (fieldIndex(field) < 0)
        throw FbError(u"Nieznane pole: %1"_s.arg(field));
    return value(m_current, field);
}

bool BrowseDataset::isNull(const QString& field) const
{
    return value(field).isNull();
}

int BrowseDataset::asInt(const QString& field) const
{
    return value(field).toInt();
}

QString BrowseDataset::asString(const QString& field) const
{
    return value(field).toString();
}

double BrowseDataset::asDouble(const QString& field) const
{
    return value(field).toDouble();
}

QDateTime BrowseDataset::asDateTime(const QString& field) const
{
    const QVariant v = value(field);
    // A DATE column becomes a date-time at midnight.
    return v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

std::vector<QVariant> BrowseDataset::rowValues(int row) const
{
    if (row >= fetchedRowCount())
        fetchGuarded(row + 1);
    // at() throws std::out_of_range when the row is not there even after the read.
    return m_fetcher->rows().row(m_view.at(size_t(row)));
}

bool BrowseDataset::locate(const QString& field, const QVariant& value, LocateOptions options)
{
    return moveTo(findRow(fieldIndex(field), value, options, 0, 1));
}

bool BrowseDataset::locateNext(const QString& field, const QVariant& value, LocateOptions options)
{
    return moveTo(findRow(fieldIndex(field), value, options, m_current + 1, 1));
}

bool BrowseDataset::locatePrior(const QString& field, const QVariant& value, LocateOptions options)
{
    return moveTo(findRow(fieldIndex(field), value, options, m_current - 1, -1));
}

bool BrowseDataset::locateId(qint64 id)
{
    const DisabledControls hold(*this);
    return locate(IdField, id);
}

int BrowseDataset::findRow(int column, const QVariant& wanted, LocateOptions options, int from,
                           int step) const
{
    if (column < 0)
        throw FbError(u"Nieznane pole w wyszukiwaniu."_s);
    const Qt::CaseSensitivity cs =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool wantedNull = !wanted.isValid() || wanted.isNull();
    const QString wantedText = comparableText(wanted);
    const RowCache& rows = m_fetcher->rows();
    // A negative start ends at once with -1. Searching backwards starts below the rows already
    // held, so it never reads more. Forwards, each read asks for the held count plus that count
    // clamped to 64..65536: 50 held asks for 114 in all, 1000 held asks for 2000.
    for (int row = from; row >= 0; row += step) {
        // Forwards the search reads on as far as it has to.
        if (row >= fetchedRowCount() &&
            !fetchGuarded(fetchedRowCount() + std::clamp(fetchedRowCount(), 64, 65536)))
            break;
        const QVariant v = rows.value(m_view[size_t(row)], column);
        const bool isNullValue = v.isNull();
        // A NULL matches only a NULL: a NULL wanted value skips every filled field, and a NULL
        // field is skipped for any filled value.
        if (wantedNull || isNullValue) {
            if (wantedNull && isNullValue)
                return row;
            continue;
        }
        bool match = false;
        // When several options are set, Wildcard wins over Contains, which wins over PartialKey.
        // No match option means equality through compareValues.
        if (options.testFlag(LocateOption::Wildcard))
            match = likeMatch(comparableText(v), wantedText, cs, false);
        else if (options.testFlag(LocateOption::Contains))
            match = comparableText(v).contains(wantedText, cs);
        else if (options.testFlag(LocateOption::PartialKey))
            match = comparableText(v).startsWith(wantedText, cs);
        else
            match = compareValues(v, wanted, cs) == 0;
        if (match)
            return row;
    }
    return -1;
}

void BrowseDataset::sort(const QList<SortKey>& keys)
{
    m_sortKeys = keys;
    if (needsEveryRow())
        fetchAll();
    // The current row is remembered by its cache index, not its position, so the same record can
    // be found again after the view is rebuilt. If the filter removes it, the dataset moves to the
    // first row.
    const int currentRow = m_current >= 0 ? m_view[size_t(m_current)] : -1;
    Q_EMIT aboutToReset();
    rebuildView();
    Q_EMIT reset();
    // The reset took the views' current row: they hear it again, also when it stays.
    m_notifiedRow = -2;
    const auto it = std::find(m_view.begin(), m_view.end(), currentRow);
    if (it != m_view.end())
        moveTo(int(it - m_view.begin()));
    else
        first();
}

bool BrowseDataset::setFilter(const QString& expression, QString* error)
{
    FilterExpression parsed;
    parsed.setCaseInsensitive(m_filterCaseInsensitive);
    // A blank text is not parsed, and the default expression replaces the old one. Field names
    // resolve against the fields currently open, which is why open parses the filter again.
    if (!expression.trimmed().isEmpty() &&
        !parsed.parse(
            expression, [this](const QString& name) { return fieldIndex(name); }, error))
        return false;
    m_filterExpr = std::move(parsed);
    m_filterText = expression;
    if (m_filtered)
        setFiltered(true);
    return true;
}

void BrowseDataset::setFiltered(bool on)
{
    m_filtered = on;
    if (!m_open)
        return;
    // sort rebuilds the view with the current keys and keeps the current record when it still
    // passes.
    sort(m_sortKeys);
}

void BrowseDataset::setFilterCaseInsensitive(bool on)
{
    m_filterCaseInsensitive = on;
    m_filterExpr.setCaseInsensitive(on);
    if (m_filtered)
        setFiltered(true);
}

void BrowseDataset::rebuildView()
{
    const RowCache& rows = m_fetcher->rows();
    m_view.clear();
    m_view.reserve(size_t(rows.size()));
    const bool filtering = m_filtered && m_filterExpr.isValid();
    // Filtering happens first; the sort keys then order only the rows that passed.
    for (int i = 0; i < rows.size(); ++i) {
        if (!filtering || m_filterExpr.matches([&](int column) { return rows.value(i, column); }))
            m_view.push_back(i);
    }
    std::vector<std::pair<std::vector<QVariant>, bool>> keys;
    for (const SortKey& key : m_sortKeys) {
        const int column = fieldIndex(key.field);
        // A sort key naming a field that is not in the result is ignored.
        if (column < 0)
            continue;
        // Each key decoded once, not at every comparison.
        std::vector<QVariant> values(size_t(rows.size()));
        for (int i : m_view)
            values[size_t(i)] = rows.value(i, column);
        keys.emplace_back(std::move(values), key.descending);
    }
    if (keys.empty())
        return;
    // stable_sort keeps rows with equal keys in server order. Example: with keys NAME ascending
    // and DATE descending, rows with the same name are ordered newest date first.
    std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
        for (const auto& [values, descending] : keys) {
            const int c = compareForSort(values[size_t(a)], values[size_t(b)]);
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
}

void BrowseDataset::setDisplayFormats(const DisplayFormats& formats)
{
    m_formats = formats;
}

void BrowseDataset::setDisplayFormat(const QString& field, const QString& pattern)
{
    m_fieldFormats.insert(field.toUpper(), pattern);
}

QString BrowseDataset::displayText(int row, const QString& field) const
{
    return displayText(row, fieldIndex(field));
}

QString BrowseDataset::displayText(int row, int column) const
{
    const QVariant v = value(row, column);
    // An unknown column also gives a null value here, so m_fields is only indexed with a valid
    // column.
    if (v.isNull())
        return {};
    const FbField& info = m_fields[size_t(column)];
    const QString own = m_fieldFormats.isEmpty() ? QString() : m_fieldFormats.value(info.name.toUpper());
    switch (info.type) {
    case FbFieldType::Float:
    case FbFieldType::Integer:
    case FbFieldType::BigInt: {
        const QString pattern =
            !own.isEmpty() ? own : (info.type == FbFieldType::Float ? m_formats.number : QString());
        // A per-field pattern wins over the dataset's number pattern. Integer types use only a
        // per-field pattern. Without any pattern, a float prints in the shortest C-locale form, so
        // 2.50 shows as "2.5".
        if (!pattern.isEmpty())
            return util::NumberFormat::format(v.toDouble(), pattern);
        if (info.type == FbFieldType::Float)
            return QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
        return v.toString();
    }
    case FbFieldType::DateTime:
        return v.toDateTime().toString(own.isEmpty() ? m_formats.dateTime : own);
    case FbFieldType::Date:
        return v.toDate().toString(own.isEmpty() ? m_formats.date : own);
    case FbFieldType::Time:
        return v.toTime().toString(own.isEmpty() ? m_formats.time : own);
    case FbFieldType::Blob:
    case FbFieldType::Binary:
        return {};
    case FbFieldType::Boolean:
        return v.toBool() ? u"1"_s : u"0"_s;
    default:
        return v.toString();
    }
}

void BrowseDataset::disableControls()
{
    // A counter, so disables can nest; notifications resume only when it drops back to zero.
    ++m_disabled;
}

void BrowseDataset::enableControls()
{
    releaseControls(true);
}

void BrowseDataset::releaseControls(bool notify)
{
    if (m_disabled > 0)
        --m_disabled;
    // With notify off, a release only lowers the counter, and a pending change waits for a later
    // release that notifies.
    if (notify && m_disabled == 0 && m_pendingNotify)
        notifyCurrent();
}

void BrowseDataset::setCurrent(int row, bool notify)
{
    m_current = row;
    if (!notify)
        return;
    // While controls are disabled, only the fact that a change happened is kept; notifyCurrent
    // later sends the row current at that time.
    if (m_disabled > 0)
        m_pendingNotify = true;
    else
        notifyCurrent();
}

void BrowseDataset::notifyCurrent()
{
    m_pendingNotify = false;
    // A row equal to the last one sent is not sent again; -2 in m_notifiedRow forces the next
    // send.
    if (m_notifiedRow == m_current)
        return;
    m_notifiedRow = m_current;
    Q_EMIT currentChanged(m_current);
}

} // namespace tv::db
