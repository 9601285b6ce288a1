/*
 * Builds ObjectRecord values in two ways: with the defaults of a new object, or from the dataset's
 * current row, reading each field by its column name. Also maps category numbers to display names.
 */
#include "ObjectRecord.h"

#include "db/BrowseDataset.h"

using namespace Qt::StringLiterals;

namespace tv::app {

ObjectRecord ObjectRecord::fresh(int id, int productId)
{
    ObjectRecord record;
    record.id = id;
    record.productId = productId;
    record.text = u" "_s;
    return record;
}

ObjectRecord ObjectRecord::fromCurrent(const db::BrowseDataset& objects)
{
    ObjectRecord r;
    r.id = objects.asInt(u"ID"_s);
    r.productId = objects.asInt(u"ID_P"_s);
    r.name = objects.asString(u"NAZWA"_s);
    r.sortWeight = objects.asInt(u"KSORT"_s);
    r.category = objects.asInt(u"K1"_s);
    r.text = objects.asString(u"STXT"_s);
    // The columns are numbered from 1, so slot n reads GNAME(n+1) and GID(n+1); slot 0 maps to
    // GNAME1 and GID1.
    for (int n = 0; n < kPictures; ++n) {
        r.captions.at(n) = objects.asString(u"GNAME"_s + QString::number(n + 1));
        r.photoIds.at(n) = objects.asInt(u"GID"_s + QString::number(n + 1));
    }
    // Any non-zero stored value counts as set, not only 1.
    r.hidePictures = objects.asInt(u"NO_G"_s) != 0;
    r.icon = objects.asInt(u"ICO"_s);
    r.hideParameters = objects.asInt(u"NO_PW"_s) != 0;
    r.perCycle = objects.asDouble(u"GN"_s);
    r.occ = objects.asDouble(u"OCC"_s);
    r.ow = objects.asDouble(u"OW"_s);
    r.cp = objects.asDouble(u"CP"_s);
    return r;
}

QString objectCategoryName(int category)
{
    static const QStringList names = {u"Technologia"_s, u"Produkcja"_s, u"Utrzymanie ruchu"_s, u"Inne"_s};
    // The range check covers negatives and anything past 3. This includes the category 500 that
    // the list query also admits, which therefore shows an empty name.
    return category >= 0 && category < names.size() ? names.at(category) : QString();
}

} // namespace tv::app
