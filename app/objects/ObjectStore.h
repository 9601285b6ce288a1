#pragma once

#include "ObjectRecord.h"

#include <QStringList>

namespace tv::db {
class FbQuery;
}

namespace tv::app {

struct SessionRights;

// The statements of the objects tab: the list and the two writes.
class ObjectStore final
{
public:
    // Lines of the list query for the categories the rights allow (and 500,
    // visible to everybody); parameter idp is the product.
    static QStringList listLines(const SessionRights& rights);

    // Each runs in its own transaction on the query and commits; a refusal
    // is rolled back and rethrown (db::FbError), so nothing half-written stays.
    static void insert(db::FbQuery& query, const ObjectRecord& record);
    static void update(db::FbQuery& query, const ObjectRecord& record);
};

} // namespace tv::app
