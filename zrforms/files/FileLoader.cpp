/*
 * Reads and writes one row of PLIKI. In change mode m_id names the row to change; otherwise a new
 * row is inserted with m_id as its IDP. load fetches the stored name, remarks, file name, size and
 * level, and remembers the row's id. choose records a picked file and grades its size. save builds
 * an update or an insert, streams the file into a blob when one was chosen, commits or rolls back
 * the whole write, and returns the written row's id.
 */
#include "FileLoader.h"

#include "db/FbBlob.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/MysysSql.h"
#include "util/AppError.h"
#include "util/MysysUtil.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

FileLoader::FileLoader(db::FbQuery& query, int mode, int id) : m_query(query), m_mode(mode), m_id(id) {}

bool FileLoader::load()
{
    // Other modes have no stored row to read, and that counts as success.
    if (m_mode != kModeChange)
        return true;
    m_query.beginFresh(
        u"select ID, ID1, ID2, IDP, NAZWA, ORGFILENAME, ROZMIAR, UWAGI,alevel,czasm,czasd from "
        u"PLIKI where id=:id"_s);
    m_query.param(u"id"_s).setValue(m_id);
    m_query.exec();
    // A missing row leaves the stored fields unset and makes load return false.
    const bool found = !m_query.eof();
    if (found) {
        m_storedName = m_query.asString(u"NAZWA"_s);
        m_storedRemarks = m_query.asString(u"UWAGI"_s);
        m_storedFileName = m_query.asString(u"ORGFILENAME"_s);
        m_storedSize = m_query.asInt64(u"ROZMIAR"_s);
        m_storedLevel = m_query.asInt(u"ALEVEL"_s);
        m_loadedId = m_query.asInt(u"ID"_s);
    }
    m_query.close();
    // Ends the read's transaction before any save uses the same query.
    m_query.transaction().commit();
    return found;
}

FileLoader::Verdict FileLoader::choose(const QString& path)
{
    m_path = path;
    m_fileName = QFileInfo(path).fileName();
    m_fileSize = util::MysysUtil::FileSizeOf(path);
    // A new choice clears m_chosen, so the file is written only once m_chosen is set again.
    m_chosen = false;
    // Order matters: a size over kLimit is refused, a size from kAskFrom up needs the user's
    // consent, and anything smaller passes.
    if (m_fileSize > kLimit)
        return Verdict::TooLarge;
    if (m_fileSize >= kAskFrom)
        return Verdict::Ask;
    return Verdict::Ready;
}

int FileLoader::save(const QString& nazwa, const QString& uwagi, int alevel,
                     const util::ProgressDevice::Report& progress)
{
    const bool withFile = m_chosen;
    QString sql;
    // In change mode without a new file, the update leaves PX, ORGFILENAME and ROZMIAR as they are
    // stored.
    if (m_mode == kModeChange)
        sql = withFile ? u"update PLIKI set PX =:PX, orgfilename=:orgfilename,rozmiar=:rozmiar,nazwa=:nazwa,"
                         u"uwagi=:uwagi,alevel=:alevel\nWhere id=:id"_s
                       : u"update PLIKI set nazwa=:nazwa,uwagi=:uwagi,alevel=:alevel\nWhere id=:id"_s;
    else
        sql = u"Insert into PLIKI  (PX, orgfilename,rozmiar,idp,nazwa,uwagi,alevel )\n"
              u"Values  (:PX, :orgfilename,:rozmiar,:idp,:nazwa,:uwagi,:alevel )"_s;

    m_query.beginFresh(sql);
    try {
        if (withFile) {
            QFile file(m_path);
            if (!file.open(QIODevice::ReadOnly))
                throw util::AppError::fileNotRead(m_path, file.errorString());
            // The size written is the size read, even if the file changed since it was chosen.
            if (file.size() > kLimit)
                throw util::AppError(u"Rozmiar pliku przekracza 20Mb ! "_s);
            // Counts the bytes read for the progress report; counted.done() becomes ROZMIAR.
            util::ProgressDevice counted(file, file.size(), progress);
            std::optional<db::FbBlobId> blob;
            try {
                blob = db::FbBlob::create(m_query.connection(), m_query.transaction(), counted);
            } catch (const util::AppError&) {
                // A failure caused by the user cancelling during the progress gets its own
                // message; any other error passes on unchanged.
                if (counted.cancelled())
                    throw util::AppError(u"Zapis pliku przerwany; nic nie zapisano."_s);
                throw;
            }
            m_query.param(u"PX"_s).setValue(QVariant::fromValue(*blob));
            m_query.param(u"orgfilename"_s).setValue(m_fileName);
            m_query.param(u"rozmiar"_s).setValue(counted.done());
        } else if (m_mode != kModeChange) {
            m_query.param(u"PX"_s).setNull();
            m_query.param(u"orgfilename"_s).setValue(QString());
            m_query.param(u"rozmiar"_s).setValue(0);
        }
        m_query.param(u"nazwa"_s).setValue(nazwa);
        m_query.param(u"uwagi"_s).setValue(uwagi);
        m_query.param(u"alevel"_s).setValue(alevel);
        // Change mode updates the row that load found; an insert places the new row under m_id as
        // its parent.
        if (m_mode == kModeChange)
            m_query.param(u"id"_s).setValue(m_loadedId);
        else
            m_query.param(u"idp"_s).setValue(m_id);
        m_query.exec();
        // No updated row means the row was deleted after load. This is raised as a failure so that
        // the rollback runs.
        if (m_mode == kModeChange && m_query.rowsAffected() == 0)
            throw util::AppError(u"Tej pozycji nie ma już w bazie plików; nic nie zapisano."_s);
        m_query.transaction().commit();
    } catch (...) {
        // The rollback is guarded so that its own failure cannot replace the original exception,
        // which is rethrown.
        try {
            if (m_query.transaction().isActive())
                m_query.transaction().rollback();
        } catch (...) {
            // The first failure is the one to tell.
        }
        throw;
    }
    // A new row's id is read back as the largest PLIKI id, after the insert has been committed.
    m_writtenId = m_mode == kModeChange ? m_loadedId : sql::MysysSql().MaxId(m_query, u"PLIKI"_s);
    // Commits any transaction the id lookup left open.
    if (m_query.transaction().isActive())
        m_query.transaction().commit();
    return m_writtenId;
}

} // namespace tv::zrforms
