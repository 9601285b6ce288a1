/*
 * Reads, stores and shows pictures kept in FOTOGRAFIE under the key (idp, id1). ReadPhoto is the
 * only reader: it runs one parameterised select on the configured photo query and commits before
 * returning, or rolls back and rethrows on any exception. PhotoToImage and ShowPhoto both take its
 * bytes and hand them to PhotoDecoder. Storing goes only through the loader host. PhotoToImage
 * takes id before slot, unlike the other methods.
 */
#include "TZR_FOTO.h"

#include "PhotoDecoder.h"
#include "PhotoLoaderHost.h"
#include "TZR_FOTO_IMG_Viev.h"
#include "config/TZRConfig.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "ui/WaitCursor.h"

#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace tv::records {

TZR_FOTO::TZR_FOTO(config::TZRConfig& config) : m_config(config) {}

bool TZR_FOTO::LoadPhoto(int slot, int id)
{
    // Both the host and the photo database must be set; otherwise the result is false and no
    // loader opens.
    if (!m_host || !m_config.PhotoDb)
        return false;
    return m_host->loadPhoto(m_config.PhotoDb->handle(), slot, id, SizeLimit, u"qqq"_s);
}

std::optional<QByteArray> TZR_FOTO::ReadPhoto(int slot, int id) const
{
    // Without a configured query this gives the same result as a missing row.
    if (!m_config.PhotoQuery)
        return std::nullopt;
    db::FbQuery& query = *m_config.PhotoQuery;
    std::optional<QByteArray> bytes;
    try {
        query.beginFresh(u"select FOTO as xfoto from FOTOGRAFIE \nWhere idp=:idp and id1=:id1 "_s);
        query.param(u"idp"_s).setInt(slot);
        query.param(u"id1"_s).setInt(id);
        query.exec();
        // Only the first row is used; with no row the optional stays empty.
        if (!query.eof())
            bytes = query.asBytes(u"XFOTO"_s);
        query.close();
        query.transaction().commit();
    } catch (...) {
        // Database errors reach the caller only after the open transaction has been rolled back.
        if (query.transaction().isActive())
            query.transaction().rollback();
        throw;
    }
    return bytes;
}

std::int32_t TZR_FOTO::PhotoToImage(QLabel* image, bool fit, int id, int slot)
{
    const QByteArray bytes = ReadPhoto(slot, id).value_or(QByteArray());
    // A missing row and an empty stored value both clear the label and give 0.
    if (bytes.isEmpty()) {
        image->clear();
        return 0;
    }
    if (fit)
        image->setPixmap(QPixmap::fromImage(PhotoDecoder::canvas(bytes, image->contentsRect().size())));
    else
        image->setPixmap(QPixmap::fromImage(PhotoDecoder::decode(bytes)));
    return std::int32_t(bytes.size());
}

void TZR_FOTO::ShowPhoto(int slot, int id, const QString& caption, QWidget* owner)
{
    // The wait cursor's scope closes before exec, so the cursor is restored while the dialog is
    // open.
    TZR_FOTO_IMG_Viev viewer(owner);
    {
        ui::WaitCursor wait;
        const std::optional<QByteArray> bytes = ReadPhoto(slot, id);
        // Only a missing row skips the viewer; bytes that do not decode give a null image, and the
        // viewer then opens empty.
        if (!bytes)
            return;
        viewer.setPicture(PhotoDecoder::decode(*bytes));
    }
    viewer.setWindowTitle(caption);
    viewer.exec();
}

} // namespace tv::records
