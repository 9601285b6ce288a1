#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace tv::db {

class FbQuery;
struct FbBlobId;

// A named (or numbered) parameter of a query; a name used several times in
// the statement sets every place at once. Conversion to the column's type
// happens when the statement runs.
class FbParam final
{
public:
    FbParam(FbQuery& query, QString name, QList<int> positions);

    // Text that Windows-1250 cannot hold is refused here with FbError
    // naming the parameter; nothing is bound.
    void setString(const QString& value);
    void setInt(int value);
    void setInt64(qint64 value);
    void setDouble(double value);
    void setBool(bool value);
    void setDate(const QDate& value);
    void setTime(const QTime& value);
    void setDateTime(const QDateTime& value);
    void setBlob(const QByteArray& value); // binary bytes: blob or OCTETS column
    void setBlobId(const FbBlobId& value);
    void setNull();
    // Any of the above from a variant; a null or invalid variant is NULL.
    void setValue(const QVariant& value);

    const QString& name() const { return m_name; }
    const QList<int>& positions() const { return m_positions; }

private:
    FbQuery& m_query;
    QString m_name;
    QList<int> m_positions;
};

} // namespace tv::db
