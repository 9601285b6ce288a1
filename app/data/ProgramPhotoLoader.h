#pragma once

#include "photo/PhotoLoaderHost.h"

namespace tv::app {

// The photo store's loader: the forms library's photo loader window.
class ProgramPhotoLoader final : public records::PhotoLoaderHost
{
public:
    bool loadPhoto(db::DbHandle photoDb, int idp, int id1, int limitMb, const QString& caption) override;
};

} // namespace tv::app
