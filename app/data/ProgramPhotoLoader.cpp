/*
 * Opens the forms library's photo loader window for one record and reports success only when the
 * library returns exactly 1.
 */
#include "ProgramPhotoLoader.h"

#include "text/Win1250.h"
#include "zrforms.h"

namespace tv::app {

bool ProgramPhotoLoader::loadPhoto(db::DbHandle photoDb, int idp, int id1, int limitMb,
                                   const QString& caption)
{
    const QByteArray text = text::toWin1250Lossy(caption);
    return QDLLFOTO_LI(int32_t(photoDb), idp, id1, limitMb, text.constData()) == 1;
}

} // namespace tv::app
