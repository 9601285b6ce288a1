/*
 * Moves rows from an executed FbQuery cursor into a RowCache. begin resets the cache to the
 * query's fields and stores the first rows at once. After that, a zero-interval single-shot timer
 * runs time-limited slices whenever the event loop is idle, re-arming after each batch until the
 * cursor ends. Each batch that adds rows emits rowsArrived with the new range. finish marks the
 * end and closes the cursor; cancel does the same but ignores a failing close.
 */
#include "RowFetcher.h"

#include "FbError.h"
#include "FbQuery.h"

#include <QElapsedTimer>
#include <climits>

namespace tv::db {

namespace {

// A slice ends after this long, so typing and scrolling wait at most a frame.
constexpr qint64 SliceNanoseconds = 8'000'000;
// The clock is read only every 32 rows, so a slice can overrun 8 ms by up to 32 rows' work.
constexpr int RowsBetweenClockReads = 32;

} // namespace

RowFetcher::RowFetcher(FbQuery& query, QObject* parent) : QObject(parent), m_query(query)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &RowFetcher::onIdle);
}

RowFetcher::~RowFetcher() = default;

void RowFetcher::begin(int firstRows)
{
    // Stopping the timer first keeps a slice from an earlier fetch off the cache that is about to
    // be reset.
    m_idle.stop();
    m_rows.reset(m_query.fields());
    m_atEnd = m_query.eof();
    if (m_atEnd) {
        finish();
        return;
    }
    storeCurrent(); // exec() stands on the first row
    // One row is already stored, so a firstRows of 0 still counts as 1.
    fetchUpTo(std::max(1, firstRows));
}

// Stores the row the cursor stands on, then advances; when no next row exists the cursor is closed
// at once.
void RowFetcher::storeCurrent()
{
    m_query.storeRow(m_rows);
    if (!m_query.next())
        finish();
}

void RowFetcher::fetchUpTo(int count)
{
    const int first = m_rows.size();
    while (!m_atEnd && m_rows.size() < count)
        storeCurrent();
    announce(first);
}

void RowFetcher::fetchSlice()
{
    const int first = m_rows.size();
    QElapsedTimer clock;
    clock.start();
    while (!m_atEnd) {
        for (int i = 0; i < RowsBetweenClockReads && !m_atEnd; ++i)
            storeCurrent();
        if (clock.nsecsElapsed() >= SliceNanoseconds)
            break;
    }
    announce(first);
}

void RowFetcher::announce(int first)
{
    // The timer is re-armed before the signal, so a slot that cancels also stops it.
    if (!m_atEnd)
        m_idle.start();
    if (m_rows.size() > first)
        Q_EMIT rowsArrived(first, m_rows.size() - first);
}

void RowFetcher::onIdle()
{
    // A timer slice has no caller to throw to, so an error stops the fetch and is reported through
    // failed.
    try {
        fetchSlice();
    } catch (const FbError& error) {
        cancel();
        Q_EMIT failed(error);
    }
}

void RowFetcher::finish()
{
    m_atEnd = true;
    m_idle.stop();
    m_query.close();
}

void RowFetcher::cancel()
{
    m_idle.stop();
    m_atEnd = true;
    try {
        m_query.close();
    } catch (const FbError&) {
        // A cursor on a lost attachment has nothing left to close.
    }
}

} // namespace tv::db
