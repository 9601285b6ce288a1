#pragma once

#include <QByteArray>
#include <ibase.h>
#include <vector>

namespace tv::db {

// An XSQLDA with room for a given number of columns, plus the data and
// null-indicator areas it points into.
class FbSqlda final
{
public:
    explicit FbSqlda(int capacity = 1);
    FbSqlda(const FbSqlda&) = delete;
    FbSqlda& operator=(const FbSqlda&) = delete;

    XSQLDA* get() { return reinterpret_cast<XSQLDA*>(m_storage.data()); }
    const XSQLDA* get() const { return reinterpret_cast<const XSQLDA*>(m_storage.data()); }
    XSQLVAR& var(int i) { return get()->sqlvar[i]; }
    const XSQLVAR& var(int i) const { return get()->sqlvar[i]; }
    int capacity() const { return get()->sqln; }
    int count() const { return get()->sqld; }

    // Grows to count columns; the described contents are lost.
    void reserve(int count);
    // Points every column at its own slot of one data area, in the
    // described types (result rows).
    void allocateData();

private:
    std::vector<char> m_storage;
    QByteArray m_data;
    std::vector<short> m_nulls;
};

} // namespace tv::db
