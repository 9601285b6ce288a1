/*
 * Each setter writes one value into every marker position of its parameter through
 * FbQuery::setParamValue; conversion to column types waits for execution.
 */
#include "FbParam.h"

#include "FbBlob.h"
#include "FbError.h"
#include "FbQuery.h"
#include "text/Win1250.h"

namespace tv::db {

FbParam::FbParam(FbQuery& query, QString name, QList<int> positions)
    : m_query(query), m_name(std::move(name)), m_positions(std::move(positions))
{
}

void FbParam::setString(const QString& value)
{
    if (!text::fitsWin1250(value))
        throw FbError::unencodable(m_name, value);
    // A null QString is bound as an empty string, not as NULL; only setNull or an invalid or null
    // non-string variant binds NULL.
    m_query.setParamValue(m_positions, value.isNull() ? QStringLiteral("") : value);
}

void FbParam::setInt(int value)
{
    m_query.setParamValue(m_positions, value);
}

void FbParam::setInt64(qint64 value)
{
    m_query.setParamValue(m_positions, value);
}

void FbParam::setDouble(double value)
{
    m_query.setParamValue(m_positions, value);
}

void FbParam::setBool(bool value)
{
    m_query.setParamValue(m_positions, value);
}

void FbParam::setDate(const QDate& value)
{
    setValue(value);
}

void FbParam::setTime(const QTime& value)
{
    setValue(value);
}

void FbParam::setDateTime(const QDateTime& value)
{
    setValue(value);
}

void FbParam::setBlob(const QByteArray& value)
{
    // A null byte array likewise binds empty bytes.
    m_query.setParamValue(m_positions, value.isNull() ? QByteArray("") : value);
}

void FbParam::setBlobId(const FbBlobId& value)
{
    m_query.setParamValue(m_positions, QVariant::fromValue(value));
}

void FbParam::setNull()
{
    m_query.setParamValue(m_positions, QVariant());
}

void FbParam::setValue(const QVariant& value)
{
    // Strings are checked first, so even a null string variant goes through setString, its
    // Windows-1250 check, and binds as an empty string.
    if (value.metaType().id() == QMetaType::QString) {
        setString(value.toString());
        return;
    }
    if (!value.isValid() || value.isNull()) {
        setNull();
        return;
    }
    m_query.setParamValue(m_positions, value);
}

} // namespace tv::db
