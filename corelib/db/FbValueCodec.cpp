/*
 * Converts between the client library's XSQLVAR column buffers and QVariant values. describe()
 * classifies a column into an FbFieldType. decode() reads a fetched column, turning a NULL
 * indicator into an invalid QVariant and fetching blob contents through FbBlob unless asked not
 * to. encode() fills an input column: it picks a wire type from the QVariant's type and the
 * described target type, writes the bytes into caller-owned storage, and points sqldata and sqlind
 * at storage and nullFlag, so both must stay alive and unchanged until the statement uses them.
 * Text goes through the Win1250 helpers in both directions.
 */
#include "FbValueCodec.h"

#include "FbBlob.h"
#include "FbConnection.h"
#include "FbError.h"
#include "text/Win1250.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace tv::db::codec {

namespace {

constexpr qint64 ModifiedJulianDayZero = 2400001; // 1858-11-17, day 0 of ISC_DATE
constexpr short CharsetOctets = 1;

// Reads through memcpy so that column data at any alignment can be read without an unaligned
// access.
template <typename T> T load(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T> void store(QByteArray& storage, T value)
{
    storage.resize(sizeof value);
    std::memcpy(storage.data(), &value, sizeof value);
}

// A negative scale is the number of decimal places: value 12345 with scale -2 gives 12345 / 100 =
// 123.45. A zero or positive scale returns the value unchanged.
double scaled(qint64 value, short scale)
{
    return scale < 0 ? double(value) / std::pow(10.0, -scale) : double(value);
}

QString decodeText(const char* p, qsizetype length)
{
    return text::fromWin1250(QByteArray::fromRawData(p, length));
}

// Throws, naming the parameter, rather than substituting characters when the text holds characters
// the Win1250 conversion cannot represent.
QByteArray encodeText(const QString& text, const QString& name)
{
    std::optional<QByteArray> bytes = text::toWin1250(text);
    if (!bytes)
        throw FbError::unencodable(name, text);
    return *bytes;
}

// sqllen is a short, so text longer than 32767 bytes is refused before the cast could wrap. The
// column is then sent as nullable CHAR of exactly the byte length.
void setText(XSQLVAR& var, QByteArray& storage, QByteArray bytes, const QString& name)
{
    if (bytes.size() > std::numeric_limits<short>::max())
        throw FbError(u"Wartość parametru %1 jest za długa (%2 bajtów)."_s.arg(name).arg(bytes.size()));
    storage = std::move(bytes);
    var.sqltype = SQL_TEXT | 1;
    var.sqllen = short(storage.size());
}

} // namespace

// Julian day minus the offset: the offset day itself encodes as 0 and the following day as 1.
ISC_DATE encodeDate(const QDate& date)
{
    return ISC_DATE(date.toJulianDay() - ModifiedJulianDayZero);
}

QDate decodeDate(ISC_DATE value)
{
    return QDate::fromJulianDay(qint64(value) + ModifiedJulianDayZero);
}

// The wire unit is a tenth of a millisecond, hence milliseconds times 10: 13:00 is 46800000 ms and
// encodes as 468000000. Decoding divides by 10 and drops any finer part.
ISC_TIME encodeTime(const QTime& time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * 10;
}

QTime decodeTime(ISC_TIME value)
{
    return QTime::fromMSecsSinceStartOfDay(int(value / 10));
}

ISC_TIMESTAMP encodeTimestamp(const QDateTime& dateTime)
{
    return ISC_TIMESTAMP{encodeDate(dateTime.date()), encodeTime(dateTime.time())};
}

QDateTime decodeTimestamp(const ISC_TIMESTAMP& value)
{
    return QDateTime(decodeDate(value.timestamp_date), decodeTime(value.timestamp_time));
}

// The low bit of sqltype is the nullable flag and is stripped to get the type. Scaled SHORT, LONG
// and INT64 columns are classed as Float because decodeData returns a double for them. CHAR or
// VARCHAR whose character set (the low 8 bits of sqlsubtype) is octets is Binary, and BLOB subtype
// 1 is Text.
FbField describe(const XSQLVAR& var)
{
    FbField field;
    field.name = QString::fromLatin1(var.aliasname, var.aliasname_length);
    field.relation = QString::fromLatin1(var.relname, var.relname_length);
    field.sqlType = var.sqltype & ~1;
    field.nullable = (var.sqltype & 1) != 0;
    field.size = var.sqllen;
    field.scale = var.sqlscale;
    switch (field.sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
        field.type = var.sqlscale < 0 ? FbFieldType::Float : FbFieldType::Integer;
        break;
    case SQL_INT64:
        field.type = var.sqlscale < 0 ? FbFieldType::Float : FbFieldType::BigInt;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        field.type = FbFieldType::Float;
        break;
    case SQL_TEXT:
    case SQL_VARYING:
        field.type = (var.sqlsubtype & 0xff) == CharsetOctets ? FbFieldType::Binary : FbFieldType::String;
        break;
    case SQL_TYPE_DATE:
        field.type = FbFieldType::Date;
        break;
    case SQL_TYPE_TIME:
        field.type = FbFieldType::Time;
        break;
    case SQL_TIMESTAMP:
        field.type = FbFieldType::DateTime;
        break;
    case SQL_BLOB:
        field.type = var.sqlsubtype == 1 ? FbFieldType::Text : FbFieldType::Blob;
        break;
    case SQL_BOOLEAN:
        field.type = FbFieldType::Boolean;
        break;
    default:
        field.type = FbFieldType::Unknown;
        break;
    }
    return field;
}

QVariant decodeData(int sqlType, int scale, FbFieldType type, const char* p, int length)
{
    switch (sqlType) {
    case SQL_SHORT: {
        const auto v = load<ISC_SHORT>(p);
        return scale < 0 ? QVariant(scaled(v, short(scale))) : QVariant(int(v));
    }
    case SQL_LONG: {
        const auto v = load<ISC_LONG>(p);
        return scale < 0 ? QVariant(scaled(v, short(scale))) : QVariant(int(v));
    }
    case SQL_INT64: {
        const auto v = load<ISC_INT64>(p);
        return scale < 0 ? QVariant(scaled(v, short(scale))) : QVariant(qint64(v));
    }
    case SQL_FLOAT:
        return double(load<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(p);
    case SQL_TEXT: {
        // CHAR arrives padded to its full width, so trailing spaces are trimmed for text, while
        // binary CHAR keeps every byte.
        qsizetype size = length;
        if (type == FbFieldType::Binary)
            return QByteArray(p, size);
        while (size > 0 && p[size - 1] == ' ')
            --size;
        return decodeText(p, size);
    }
    case SQL_VARYING: {
        // VARCHAR data starts with a 2-byte length, and the bytes follow it.
        const auto size = load<unsigned short>(p);
        if (type == FbFieldType::Binary)
            return QByteArray(p + 2, size);
        return decodeText(p + 2, size);
    }
    case SQL_TYPE_DATE:
        return decodeDate(load<ISC_DATE>(p));
    case SQL_TYPE_TIME:
        return decodeTime(load<ISC_TIME>(p));
    case SQL_TIMESTAMP:
        return decodeTimestamp(load<ISC_TIMESTAMP>(p));
    case SQL_BOOLEAN:
        return *p != 0;
    default:
        return {};
    }
}

QVariant decode(const XSQLVAR& var, FbFieldType type, FbConnection& connection, FbTransaction& transaction,
                bool readBlobs)
{
    // Only a nullable column can be NULL; a negative indicator means NULL and yields an invalid
    // QVariant.
    if ((var.sqltype & 1) && var.sqlind && *var.sqlind < 0)
        return {};
    if ((var.sqltype & ~1) != SQL_BLOB)
        return decodeData(var.sqltype & ~1, var.sqlscale, type, var.sqldata, var.sqllen);
    const FbBlobId id{load<BlobQuad>(var.sqldata)};
    if (!readBlobs)
        return QVariant::fromValue(id);
    const QByteArray bytes = FbBlob::read(connection, transaction, id);
    if (type == FbFieldType::Text)
        return text::fromWin1250(bytes);
    return bytes;
}

void encode(XSQLVAR& var, short describedType, const QVariant& value, const QString& name,
            QByteArray& storage, short& nullFlag, FbConnection& connection, FbTransaction& transaction)
{
    // The nullable bit is stripped from the described type. Every wire type chosen below is set
    // with that bit on, so sqlind is always honoured.
    const short target = short(describedType & ~1);
    var.sqlind = &nullFlag;
    var.sqlscale = 0;
    nullFlag = 0;
    // For NULL the indicator is -1 and the column keeps the described type; an undescribed
    // SQL_NULL becomes nullable CHAR. Zeroed storage is still supplied: sqllen + 2 bytes, or 10
    // when sqllen is below 8. For example, sqllen 20 gives 22 bytes.
    if (!value.isValid() || value.isNull()) {
        nullFlag = -1;
        var.sqltype = short(target == SQL_NULL ? (SQL_TEXT | 1) : (target | 1));
        storage.fill('\0', qMax<int>(var.sqllen, 8) + 2);
        var.sqldata = storage.data();
        return;
    }

    const int dialect = connection.dialect();
    const auto typeId = value.metaType().id();
    if (typeId == qMetaTypeId<FbBlobId>()) {
        store(storage, value.value<FbBlobId>().quad);
        var.sqltype = SQL_BLOB | 1;
        var.sqllen = sizeof(ISC_QUAD);
    } else if (typeId == QMetaType::Bool) {
        if (target == SQL_BOOLEAN) {
            storage = QByteArray(1, value.toBool() ? 1 : 0);
            var.sqltype = SQL_BOOLEAN | 1;
            var.sqllen = 1;
        } else {
            store<ISC_SHORT>(storage, value.toBool() ? 1 : 0);
            var.sqltype = SQL_SHORT | 1;
            var.sqllen = sizeof(ISC_SHORT);
        }
    } else if (typeId == QMetaType::Int || typeId == QMetaType::UInt || typeId == QMetaType::LongLong ||
               typeId == QMetaType::ULongLong || typeId == QMetaType::Long || typeId == QMetaType::Short) {
        // Integers go as LONG when they fit in 32 bits. Larger ones go as INT64 in dialect 3 and
        // above, and as double otherwise; for example, 5000000000 is sent as INT64 or as 5e9.
        const qint64 v = value.toLongLong();
        if (v >= std::numeric_limits<ISC_LONG>::min() && v <= std::numeric_limits<ISC_LONG>::max()) {
            store<ISC_LONG>(storage, ISC_LONG(v));
            var.sqltype = SQL_LONG | 1;
            var.sqllen = sizeof(ISC_LONG);
        } else if (dialect >= 3) {
            store<ISC_INT64>(storage, v);
            var.sqltype = SQL_INT64 | 1;
            var.sqllen = sizeof(ISC_INT64);
        } else {
            store<double>(storage, double(v)); // dialect 1 has no 64-bit integers
            var.sqltype = SQL_DOUBLE | 1;
            var.sqllen = sizeof(double);
        }
    } else if (typeId == QMetaType::Double || typeId == QMetaType::Float) {
        store<double>(storage, value.toDouble());
        var.sqltype = SQL_DOUBLE | 1;
        var.sqllen = sizeof(double);
    } else if (typeId == QMetaType::QDate) {
        // A date goes as a midnight TIMESTAMP below dialect 3 or when the target column is a
        // TIMESTAMP, and as DATE otherwise.
        if (dialect < 3 || target == SQL_TIMESTAMP) {
            store(storage, encodeTimestamp(QDateTime(value.toDate(), QTime(0, 0))));
            var.sqltype = SQL_TIMESTAMP | 1;
            var.sqllen = sizeof(ISC_TIMESTAMP);
        } else {
            store(storage, encodeDate(value.toDate()));
            var.sqltype = SQL_TYPE_DATE | 1;
            var.sqllen = sizeof(ISC_DATE);
        }
    } else if (typeId == QMetaType::QTime) {
        store(storage, encodeTime(value.toTime()));
        var.sqltype = SQL_TYPE_TIME | 1;
        var.sqllen = sizeof(ISC_TIME);
    } else if (typeId == QMetaType::QDateTime) {
        store(storage, encodeTimestamp(value.toDateTime()));
        var.sqltype = SQL_TIMESTAMP | 1;
        var.sqllen = sizeof(ISC_TIMESTAMP);
    } else if (typeId == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        // Bytes for a BLOB column are first written as a new blob in this transaction, and the
        // parameter carries only its id; for other columns the bytes go unchanged as CHAR.
        if (target == SQL_BLOB) {
            store(storage, FbBlob::create(connection, transaction, bytes).quad);
            var.sqltype = SQL_BLOB | 1;
            var.sqllen = sizeof(ISC_QUAD);
        } else {
            setText(var, storage, bytes, name);
        }
    } else {
        // Any other type, strings included, is turned into text with toString() and encoded; this
        // can throw before storage is changed.
        const QByteArray bytes = encodeText(value.toString(), name);
        if (target == SQL_BLOB) {
            store(storage, FbBlob::create(connection, transaction, bytes).quad);
            var.sqltype = SQL_BLOB | 1;
            var.sqllen = sizeof(ISC_QUAD);
        } else {
            setText(var, storage, bytes, name);
        }
    }
    // Set last because each branch may have reallocated storage.
    var.sqldata = storage.data();
}

} // namespace tv::db::codec
