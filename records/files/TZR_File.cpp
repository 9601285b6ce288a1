/*
 * Builds the file-list statement and loads it into a browse dataset, writes one stored file out to
 * a folder, and calls the installed loader for adding or changing a file. writeOut reads the row
 * on the configuration's FileQuery under a ReadTransaction guard, checks the stored name, asks for
 * the folder, then streams the blob into a SafeFolder file through a progress-counting device.
 * RunFile and SaveFileToDisk differ only in where the folder comes from and whether an empty file
 * is written.
 */
#include "TZR_File.h"

#include "SafeFolder.h"
#include "StoredFileName.h"
#include "config/TZRConfig.h"
#include "db/BrowseDataset.h"
#include "db/DisabledControls.h"
#include "db/FbBlob.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "ui/DocumentOpener.h"
#include "ui/VdxSet.h"
#include "ui/WaitCursor.h"
#include "util/AppError.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

const QString kListLine =
    u"select ID, ID1, ID2, IDP, NAZWA, ORGFILENAME, ROZMIAR, UWAGI,alevel,czasm,czasd from PLIKI"_s;
// Indexed by SortOrder: 0 by id, 1 by name ignoring case, 2 by size, then czasm and czasd.
const QStringList kOrderLines = {u"order by id"_s, u"order by upper(nazwa)"_s, u"order by rozmiar"_s,
                                 u"order by czasm"_s, u"order by czasd"_s};

// Ends the read transaction however the write-out ends.
class ReadTransaction final
{
public:
    explicit ReadTransaction(db::FbQuery& query) : m_query(query) {}
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    // Closes the query and rolls back its read transaction on every exit from writeOut, including
    // throws.
    ~ReadTransaction()
    {
        // A throw from a destructor would terminate the program, so every failure here is
        // swallowed.
        try {
            m_query.close();
            if (m_query.transaction().isActive())
                m_query.transaction().rollback();
        } catch (...) {
            // A lost connection has nothing left to end.
        }
    }

private:
    db::FbQuery& m_query;
};

} // namespace

TZR_File::TZR_File(const config::TZRConfig& config) : m_config(config) {}

QStringList TZR_File::FileListLines(int productId) const
{
    QStringList lines;
    lines.append(productId != 0 ? kListLine + u" where idp =:idp"_s : kListLine);
    // Only when Restricted is set and Level is below kListLevelAll: Level 0 shows alevel 0 only,
    // Level 1 shows alevel 0 and 1.
    if (Restricted != 0 && Level < kListLevelAll) {
        const QString condition = Level == 0 ? u"alevel =0"_s : u"alevel < 2"_s;
        // "and" when the product's where clause already exists, otherwise this starts the where
        // clause.
        lines.append((productId != 0 ? u"and "_s : u"where "_s) + condition);
    }
    // A SortOrder past the list adds no order clause.
    if (SortOrder < kOrderLines.size())
        lines.append(kOrderLines.at(SortOrder));
    return lines;
}

void TZR_File::FileList(db::BrowseDataset& dataset, int productId) const
{
    const ui::WaitCursor wait;
    dataset.close();
    // Commits the previous list's transaction before the statement is replaced.
    if (dataset.transaction().isActive())
        dataset.transaction().commit();
    dataset.setSql(FileListLines(productId).join(u'\n'));
    // The parameter exists only in the where-idp form of the statement.
    if (productId != 0)
        dataset.param(u"idp"_s).setValue(productId);
    const db::DisabledControls hold(dataset);
    dataset.open();
    dataset.setDisplayFormat(u"ROZMIAR"_s, u"###,###,##0 b"_s);
}

db::FbQuery& TZR_File::fileQuery() const
{
    if (!m_config.FileQuery)
        throw util::AppError(u"Baza plików nie jest otwarta."_s);
    return *m_config.FileQuery;
}

QString TZR_File::writeOut(int id, const std::function<QString()>& folder, bool privateFolder) const
{
    db::FbQuery& query = fileQuery();
    // Declared before any statement runs so the guard covers every later throw.
    const ReadTransaction end(query);
    query.setFetchBlobs(false);
    query.beginFresh(u"select id,orgfilename,rozmiar,px from  pliki  where id = :id "_s);
    query.param(u"id"_s).setValue(id);
    query.exec();
    if (query.eof())
        throw util::AppError(u"Nie ma już tej pozycji w bazie plików."_s);
    const QString stored = query.asString(u"ORGFILENAME"_s);
    if (stored.isEmpty())
        throw util::AppError(u"Ta pozycja nie zawiera pliku; nic nie zapisano."_s);
    QString why;
    const std::optional<QString> name = StoredFileName::baseName(stored, &why);
    // The user text from baseName becomes the message, and the raw stored name becomes the detail.
    if (!name)
        throw util::AppError(why, stored);
    const QVariant blob = query.field(u"PX"_s);
    // A null PX, or one that does not convert to a blob id, counts as a file without content.
    const bool empty = blob.isNull() || !blob.canConvert<db::FbBlobId>();
    const qint64 total = query.asInt64(u"ROZMIAR"_s);

    // The folder is asked for only after the row and name passed, so the user is not prompted for
    // a row that will fail; an empty answer means cancel.
    const QString chosen = folder();
    if (chosen.isEmpty())
        return {};
    // A file saved to disk without content is not written; one to run is.
    if (empty && !privateFolder)
        return {};
    SafeFolder target = privateFolder ? SafeFolder::openPrivate(chosen) : SafeFolder::open(chosen);
    const ui::WaitCursor wait;
    // Fill runs with the file open; any throw from it leaves no file under the name.
    const QString path = target.write(*name, [&](QIODevice& file) {
        if (empty)
            return;
        // Counts bytes against the stored size and reports through progress, whose false answer
        // cancels the read.
        util::ProgressDevice counted(file, total, progress);
        try {
            db::FbBlob::read(query.connection(), query.transaction(), blob.value<db::FbBlobId>(), counted);
        } catch (const util::AppError&) {
            // A failure caused by cancelling gets its own message; any other failure is rethrown
            // as it was.
            if (counted.cancelled())
                throw util::AppError(u"Zapis pliku przerwany; plik nie został zapisany."_s);
            throw;
        }
    });
    // An empty-content file was written, but its path is not returned, so RunFile opens nothing.
    return empty ? QString() : path;
}

QString TZR_File::RunFile(int id) const
{
    QString path = writeOut(
        id, [this] { return m_config.TempFolder; }, true);
    if (path.isEmpty())
        return {};
    if (!ui::DocumentOpener::instance().open(path))
        throw util::AppError(u"Nie udało się otworzyć pliku \""_s + path +
                             u"\" programem skojarzonym z nim."_s);
    return path;
}

QString TZR_File::SaveFileToDisk(int id, QWidget* owner) const
{
    return writeOut(
        id,
        [owner] {
            QString folder;
            ui::VdxSet::vsPickFolder(owner, folder);
            return folder;
        },
        false);
}

bool TZR_File::EditFile(int mode, int id) const
{
    if (!loader)
        return false;
    // 0 is passed when no file database is configured.
    const db::DbHandle handle = m_config.FileDb ? m_config.FileDb->handle() : 0;
    // Passes 0 for the unused number, 1 for the level flag and "Nazwa" as caption.
    return loader(handle, mode, id, 0, 1, u"Nazwa"_s);
}

} // namespace tv::records
