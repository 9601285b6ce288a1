#pragma once

#include "db/FbHandles.h"

#include <QString>

namespace tv::records {

// The forms library's photo loader window, reached through the program:
// stores a picture under (idp, id1) on the photo database's handle; true
// when the user confirmed and it was stored.
class PhotoLoaderHost
{
public:
    virtual ~PhotoLoaderHost() = default;
    virtual bool loadPhoto(db::DbHandle photoDb, int idp, int id1, int limitMb, const QString& caption) = 0;
};

} // namespace tv::records
