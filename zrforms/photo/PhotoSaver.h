#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tv::db {
class FbQuery;
}

namespace tv::zrforms {

// What the photo loader stores: the picture as JPEG, checked against the
// size limit, written into FOTOGRAFIE under (idp, id1).
class PhotoSaver final
{
public:
    static constexpr int kDefaultLimitMb = 3;

    // The JPEG encoder's default settings.
    static QByteArray encode(const QImage& picture);
    // A limit of 0 means the default.
    static int effectiveLimit(int limitMb) { return limitMb == 0 ? kDefaultLimitMb : limitMb; }
    static bool fits(qint64 bytes, int limitMb);
    static QString tooLargeMessage(int limitMb);

    // Replaces the pair's picture or inserts it, in one transaction on the
    // query; a refusal is rolled back and rethrown (db::FbError).
    static void store(db::FbQuery& query, int idp, int id1, const QByteArray& jpeg);
};

} // namespace tv::zrforms
