/*
 * Keeps an XSQLDA in a byte vector sized by XSQLDA_LENGTH, plus one data area and a null-indicator
 * array. Every column's sqldata and sqlind point into these. reserve() sizes the descriptors;
 * after the server has described the columns, allocateData() lays out the slots.
 */
#include "FbSqlda.h"

#include <cstring>

namespace tv::db {

FbSqlda::FbSqlda(int capacity)
{
    reserve(capacity);
}

void FbSqlda::reserve(int count)
{
    // At least one slot, so get() always has a header even for zero columns.
    count = qMax(1, count);
    m_storage.assign(XSQLDA_LENGTH(count), 0);
    XSQLDA* sqlda = get();
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = short(count);
    sqlda->sqld = 0;
}

void FbSqlda::allocateData()
{
    const int n = count();
    qsizetype size = 0;
    std::vector<qsizetype> offsets(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        XSQLVAR& v = var(i);
        qsizetype length = v.sqllen;
        // Masking off bit 0 ignores the nullable flag; a VARCHAR slot also holds its two-byte
        // length.
        if ((v.sqltype & ~1) == SQL_VARYING)
            length += 2;
        // Columns of 4 and 8 bytes get offsets 0 and 8, for a size of 16 and an area of 24.
        size = (size + 7) & ~qsizetype(7); // every slot aligned for 8-byte values
        offsets[size_t(i)] = size;
        // A zero-length column still gets one byte, so no two slots share an address.
        size += qMax<qsizetype>(length, 1);
    }
    m_data.fill('\0', size + 8);
    m_nulls.assign(size_t(qMax(n, 1)), 0);
    for (int i = 0; i < n; ++i) {
        // These pointers live inside m_data and m_nulls, so they must be set again after every
        // reserve() or describe.
        var(i).sqldata = m_data.data() + offsets[size_t(i)];
        var(i).sqlind = &m_nulls[size_t(i)];
    }
}

} // namespace tv::db
