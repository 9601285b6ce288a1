#pragma once

#include "RowCache.h"

#include <QObject>
#include <QTimer>

namespace tv::db {

class FbError;
class FbQuery;

// Reads an executed select into a row cache: the first rows at once, the
// rest in short slices while the event loop is idle, or at once when a
// caller needs them.
class RowFetcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RowFetcher)

public:
    explicit RowFetcher(FbQuery& query, QObject* parent = nullptr);
    ~RowFetcher() override;

    RowCache& rows() { return m_rows; }
    const RowCache& rows() const { return m_rows; }

    // After the query's exec(): stores up to firstRows rows, then goes on
    // in the background while rows remain. Throws FbError.
    void begin(int firstRows);
    // Stores rows until count are held or none remain. Throws FbError.
    void fetchUpTo(int count);
    // One slice: as many rows as come in a few milliseconds. Throws FbError.
    void fetchSlice();
    // Stops and closes the cursor; the rows held stay.
    void cancel();
    bool atEnd() const { return m_atEnd; }

Q_SIGNALS:
    void rowsArrived(int first, int count);
    // A background slice failed; the fetch has stopped.
    void failed(const tv::db::FbError& error);

private:
    void onIdle();
    void storeCurrent();
    void finish();
    void announce(int first);

    FbQuery& m_query;
    RowCache m_rows;
    bool m_atEnd = true;
    QTimer m_idle;
};

} // namespace tv::db
