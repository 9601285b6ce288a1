#pragma once

#include <QString>

namespace tv::db {

// What a result column holds, as the layer hands it out.
enum class FbFieldType
{
    Integer,  // SMALLINT, INTEGER -> int
    BigInt,   // BIGINT -> qint64
    Float,    // FLOAT, DOUBLE PRECISION, NUMERIC/DECIMAL with a scale -> double
    String,   // CHAR, VARCHAR -> QString (CHAR right-trimmed)
    Binary,   // CHAR/VARCHAR CHARACTER SET OCTETS -> QByteArray
    Date,     // DATE of dialect 3 -> QDate
    Time,     // TIME -> QTime
    DateTime, // TIMESTAMP, DATE of dialect 1 -> QDateTime
    Text,     // BLOB SUB_TYPE 1 -> QString
    Blob,     // other blobs -> QByteArray
    Boolean,  // BOOLEAN -> bool
    Unknown
};

// One column of a result, described by the server.
struct FbField
{
    QString name;     // alias as the statement names it (upper case unless quoted)
    QString relation; // table, empty for expressions
    FbFieldType type = FbFieldType::Unknown;
    int sqlType = 0; // raw SQL_* type without the null flag
    int size = 0;    // bytes for text columns
    int scale = 0;   // negative decimal scale of NUMERIC/DECIMAL
    bool nullable = true;

    bool isNumeric() const
    {
        return type == FbFieldType::Integer || type == FbFieldType::BigInt || type == FbFieldType::Float;
    }
    bool isText() const { return type == FbFieldType::String || type == FbFieldType::Text; }
};

} // namespace tv::db
