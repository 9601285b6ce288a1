#pragma once

#include "FbField.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <ibase.h>

namespace tv::db {

class FbConnection;
class FbTransaction;

// Conversions between the client's wire values and Qt values.
namespace codec {

ISC_DATE encodeDate(const QDate& date);
QDate decodeDate(ISC_DATE value);
ISC_TIME encodeTime(const QTime& time);
QTime decodeTime(ISC_TIME value);
ISC_TIMESTAMP encodeTimestamp(const QDateTime& dateTime);
QDateTime decodeTimestamp(const ISC_TIMESTAMP& value);

// The field as the layer describes it.
FbField describe(const XSQLVAR& var);
// The value of a fetched column: blobs are read whole, or with readBlobs
// off handed out as their FbBlobId.
QVariant decode(const XSQLVAR& var, FbFieldType type, FbConnection& connection, FbTransaction& transaction,
                bool readBlobs = true);

// A non-blob value held at data in the wire form of sqlType (CHAR, VARCHAR
// with its length prefix, numbers scaled by scale); length is CHAR's width.
QVariant decodeData(int sqlType, int scale, FbFieldType type, const char* data, int length);

// Fills an input column from a value: picks the wire type, writes the bytes
// into storage and points the column at them. name is used in messages.
void encode(XSQLVAR& var, short describedType, const QVariant& value, const QString& name,
            QByteArray& storage, short& nullFlag, FbConnection& connection, FbTransaction& transaction);

} // namespace codec
} // namespace tv::db
