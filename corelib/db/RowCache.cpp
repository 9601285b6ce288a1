/*
 * Keeps fetched rows as packed byte records in large memory chunks and decodes a value only when
 * it is read. reset lays out each record as a null bitmap followed by one fixed-width slot per
 * column; append serialises one message into the reused m_building buffer, then copies it into
 * chunk memory and records its address in m_rows. isNull, value and row read back through those
 * addresses. Addresses stay valid until clear or reset drops the chunks, and reset must come
 * before append so the layout matches the message's columns.
 */
#include "RowCache.h"

#include "FbBlob.h"
#include "FbSqlda.h"
#include "FbValueCodec.h"
#include "text/Win1250.h"

#include <cstring>

namespace tv::db {

namespace {

// A new chunk is 1 MiB, or exactly the row's size when a single row is larger than that.
constexpr size_t ChunkBytes = size_t(1) << 20;

template <typename T> T load(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T> void put(std::vector<char>& out, size_t at, T value)
{
    std::memcpy(out.data() + at, &value, sizeof value);
}

// Byte width of the wire form for the types stored in place; 0 marks a type that gets no slot and
// always reads as NULL.
int fixedWidth(int sqlType)
{
    switch (sqlType) {
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
    case SQL_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return 4;
    case SQL_INT64:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TIMESTAMP:
        return 8;
    case SQL_BOOLEAN:
        return 1;
    default:
        return 0;
    }
}

} // namespace

RowCache::RowCache() = default;
RowCache::~RowCache() = default;

void RowCache::reset(const std::vector<FbField>& fields)
{
    clear();
    m_columns.clear();
    // One null bit per column, rounded up to whole bytes: 9 columns need 2 bytes, and no columns
    // need none.
    m_nullBytes = int((fields.size() + 7) / 8);
    int offset = m_nullBytes;
    for (const FbField& field : fields) {
        Column column;
        column.sqlType = field.sqlType;
        column.scale = field.scale;
        column.type = field.type;
        column.offset = offset;
        // Text and blob slots hold a 4-byte offset from the record start to a length-prefixed part
        // placed after the fixed part.
        if (field.sqlType == SQL_TEXT || field.sqlType == SQL_VARYING) {
            column.slot = Slot::Text;
            column.width = 4;
        } else if (field.sqlType == SQL_BLOB) {
            column.slot = Slot::Blob;
            column.width = 4;
        } else if (const int width = fixedWidth(field.sqlType); width > 0) {
            column.slot = Slot::Fixed;
            column.width = width;
        }
        offset += column.width;
        m_columns.push_back(column);
    }
    m_fixedBytes = offset;
}

void RowCache::clear()
{
    m_rows.clear();
    // Releasing the index's capacity lets memoryBytes drop after a clear, since it counts
    // capacity.
    m_rows.shrink_to_fit();
    m_chunks.clear();
    m_chunkFree = 0;
    m_chunkNext = nullptr;
    m_chunkBytes = 0;
}

// Bump allocation: when the request does not fit, the rest of the current chunk is left unused and
// a fresh chunk is started. Earlier records never move because each chunk is its own heap array
// that is only freed by clear.
char* RowCache::place(size_t bytes)
{
    if (bytes > m_chunkFree) {
        const size_t size = std::max(ChunkBytes, bytes);
        m_chunks.push_back(std::make_unique<char[]>(size));
        m_chunkNext = m_chunks.back().get();
        m_chunkFree = size;
        m_chunkBytes += qint64(size);
    }
    char* at = m_chunkNext;
    m_chunkNext += bytes;
    m_chunkFree -= bytes;
    return at;
}

void RowCache::append(const FbSqlda& message, const BlobReader& readBlob)
{
    std::vector<char>& out = m_building;
    // Zero-filling clears every null bit and slot before this row's columns are written.
    out.assign(size_t(m_fixedBytes), 0);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        const XSQLVAR& var = message.var(int(i));
        // The low bit of sqltype marks a nullable column, and a negative indicator means NULL for
        // this row.
        const bool null =
            ((var.sqltype & 1) && var.sqlind && *var.sqlind < 0) || column.slot == Slot::Nothing;
        if (null) {
            // Column i is bit i % 8 of byte i / 8, so column 10 sets bit 2 of byte 1.
            out[i / 8] = char(out[i / 8] | (1 << (i % 8)));
            continue;
        }
        const char* data = var.sqldata;
        switch (column.slot) {
        case Slot::Fixed:
            std::memcpy(out.data() + column.offset, data, size_t(column.width));
            break;
        case Slot::Text: {
            const char* bytes = data;
            size_t length = size_t(var.sqllen);
            if (column.sqlType == SQL_VARYING) {
                // A VARYING value starts with its 16-bit length; the characters follow.
                length = load<unsigned short>(data);
                bytes = data + 2;
            } else if (column.type != FbFieldType::Binary) {
                while (length > 0 && bytes[length - 1] == ' ')
                    --length; // CHAR's padding is not part of the value
            }
            // The variable part goes at the current end of the record. With m_fixedBytes 15, a
            // first text "abc" starts at offset 15 and takes 5 bytes.
            put<quint32>(out, size_t(column.offset), quint32(out.size()));
            const size_t at = out.size();
            // The slot stores an offset rather than a pointer, because this resize may move the
            // buffer and the record is copied elsewhere afterwards.
            out.resize(at + 2 + length);
            put<quint16>(out, at, quint16(length));
            std::memcpy(out.data() + at + 2, bytes, length);
            break;
        }
        case Slot::Blob: {
            // Each blob is read in full through the callback and stored with a 32-bit length.
            const QByteArray bytes = readBlob(FbBlobId{load<BlobQuad>(data)});
            put<quint32>(out, size_t(column.offset), quint32(out.size()));
            const size_t at = out.size();
            out.resize(at + 4 + size_t(bytes.size()));
            put<quint32>(out, at, quint32(bytes.size()));
            std::memcpy(out.data() + at + 4, bytes.constData(), size_t(bytes.size()));
            break;
        }
        case Slot::Nothing:
            break;
        }
    }
    // m_building keeps its capacity across calls; the chunk gets exactly the record's size.
    char* row = place(out.size());
    std::memcpy(row, out.data(), out.size());
    m_rows.push_back(row);
}

bool RowCache::isNull(int row, int column) const
{
    // The row and column must be in range; value() checks both before calling this.
    const char* r = m_rows[size_t(row)];
    return (r[column / 8] & (1 << (column % 8))) != 0;
}

QVariant RowCache::value(int row, int column) const
{
    // An out-of-range position and a NULL both give an invalid QVariant.
    if (row < 0 || row >= size() || column < 0 || column >= int(m_columns.size()) || isNull(row, column))
        return {};
    const char* r = m_rows[size_t(row)];
    const Column& c = m_columns[size_t(column)];
    switch (c.slot) {
    case Slot::Fixed:
        return codec::decodeData(c.sqlType, c.scale, c.type, r + c.offset, c.width);
    case Slot::Text:
        // The stored text has the VARYING wire shape, a 16-bit length and then the bytes, so it is
        // decoded as SQL_VARYING whatever the column's own type.
        return codec::decodeData(SQL_VARYING, 0, c.type, r + load<quint32>(r + c.offset), 0);
    case Slot::Blob: {
        const char* at = r + load<quint32>(r + c.offset);
        // fromRawData wraps the chunk bytes without copying; the binary case below copies them so
        // the result does not point into the cache.
        const auto bytes = QByteArray::fromRawData(at + 4, qsizetype(load<quint32>(at)));
        if (c.type == FbFieldType::Text)
            return text::fromWin1250(bytes);
        return QByteArray(bytes.constData(), bytes.size());
    }
    case Slot::Nothing:
        break;
    }
    return {};
}

std::vector<QVariant> RowCache::row(int row) const
{
    std::vector<QVariant> values(m_columns.size());
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = value(row, int(i));
    return values;
}

qint64 RowCache::memoryBytes() const
{
    // Counts allocated chunks, wasted tails included, plus the index capacity; m_building and the
    // column list are not counted.
    return m_chunkBytes + qint64(m_rows.capacity() * sizeof(const char*));
}

} // namespace tv::db
