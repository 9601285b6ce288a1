#pragma once

#include "FbField.h"

#include <QByteArray>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace tv::db {

class FbSqlda;
struct FbBlobId;

// Fetched rows kept close to the form the client receives them in: one
// buffer per row with a null bitmap, numbers and dates in their wire bytes
// and texts as their Windows-1250 bytes. Values are decoded when read, so a
// long list costs little more than the bytes that came over the wire.
class RowCache final
{
public:
    using BlobReader = std::function<QByteArray(const FbBlobId& id)>;

    RowCache();
    ~RowCache();
    RowCache(const RowCache&) = delete;
    RowCache& operator=(const RowCache&) = delete;

    // Drops every row and lays rows out for these columns.
    void reset(const std::vector<FbField>& fields);
    void clear();

    int size() const { return int(m_rows.size()); }
    // Copies the row the message holds; blob columns are read whole.
    void append(const FbSqlda& message, const BlobReader& readBlob);

    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    std::vector<QVariant> row(int row) const;

    // Bytes held for the rows, their index included.
    qint64 memoryBytes() const;

private:
    enum class Slot : quint8
    {
        Fixed,   // the wire bytes at the slot
        Text,    // slot: offset of a 16-bit length and the bytes
        Blob,    // slot: offset of a 32-bit length and the bytes
        Nothing, // a type the layer does not read: always NULL
    };
    struct Column
    {
        Slot slot = Slot::Nothing;
        int sqlType = 0;
        int scale = 0;
        FbFieldType type = FbFieldType::Unknown;
        int offset = 0; // of the slot within the row
        int width = 0;  // of the slot
    };

    char* place(size_t bytes);

    std::vector<Column> m_columns;
    int m_nullBytes = 0;
    int m_fixedBytes = 0; // null bitmap and slots
    std::vector<const char*> m_rows;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    size_t m_chunkFree = 0;
    char* m_chunkNext = nullptr;
    qint64 m_chunkBytes = 0;
    std::vector<char> m_building;
};

} // namespace tv::db
