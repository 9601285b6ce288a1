/*
 * Static helpers behind the loader's OK button. They encode the picture as JPEG, check its byte
 * size against a megabyte limit, then update or insert the FOTOGRAFIE row of (idp, id1).
 */
#include "PhotoSaver.h"

#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/MysysSql.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

QByteArray PhotoSaver::encode(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

bool PhotoSaver::fits(qint64 bytes, int limitMb)
{
    // Megabytes are decimal and the test is strict: with limitMb 0 the limit is 3, so 2,999,999
    // bytes fit and 3,000,000 do not.
    return bytes < qint64(effectiveLimit(limitMb)) * 1000000;
}

QString PhotoSaver::tooLargeMessage(int limitMb)
{
    return u"Rozmiar zdjęcia przekracza "_s + QString::number(effectiveLimit(limitMb)) + u"Mb ! "_s;
}

void PhotoSaver::store(db::FbQuery& query, int idp, int id1, const QByteArray& jpeg)
{
    sql::MysysSql helper;
    const bool exists = helper.ExistsPair(query, id1, u"idp"_s, u"id1"_s, u"fotografie"_s, idp);
    // The failed check is raised, so the choice between update and insert never rests on a check
    // that did not run.
    if (!helper.lastError().isEmpty())
        throw db::FbError(helper.lastError());
    const QString sql =
        exists ? u"update FOTOGRAFIE set FOTO =:FOTO, orgfilename=:orgfilename,rozmiar=:rozmiar \n"
                 u"Where idp=:idp and id1=:id1 "_s
               : u"Insert into fotografie ( FOTO, orgfilename,rozmiar,idp,id1)\n"
                 u"values (:FOTO, :orgfilename,:rozmiar,:idp,:id1)"_s;
    query.runFresh(sql, [&](db::FbQuery& q) {
        // Both statements list their parameters in the same order (FOTO, orgfilename, rozmiar,
        // idp, id1), so one set of index bindings serves either. orgfilename is stored empty and
        // rozmiar is the JPEG's byte count.
        q.paramByIndex(0).setBlob(jpeg);
        q.paramByIndex(1).setString(QString());
        q.paramByIndex(2).setInt(int(jpeg.size()));
        q.paramByIndex(3).setInt(idp);
        q.paramByIndex(4).setInt(id1);
    });
}

} // namespace tv::zrforms
