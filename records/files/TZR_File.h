#pragma once

#include "db/FbHandles.h"
#include "util/ProgressDevice.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

namespace tv::config {
class TZRConfig;
}
namespace tv::db {
class BrowseDataset;
class FbQuery;
} // namespace tv::db

namespace tv::records {

// The program's side of the file store: lists a product's stored files,
// writes one out to open it or to keep it, and opens the forms library's
// loader to add or change one. Statements run on the configuration's
// FileQuery as it is at the time of the call.
class TZR_File final
{
    Q_DISABLE_COPY_MOVE(TZR_File)

public:
    // The forms library's loader (QDLLBFILE_LF): file database handle, mode,
    // id, an unused number, the access-level flag and the caption; true when
    // confirmed. The program installs it; tests a stand-in.
    using Loader = std::function<bool(db::DbHandle fileDb, int mode, int id, int unused,
                                      std::uint8_t levelFlag, const QString& caption)>;

    explicit TZR_File(const config::TZRConfig& config);

    std::uint8_t Restricted = 0;
    std::uint8_t Level = 0;
    std::uint8_t SortOrder = 0;

    Loader loader;
    // Told how a file is being written out; false stops it. None by default.
    util::ProgressDevice::Report progress;

    // The list statement's lines for the product (0: every product).
    QStringList FileListLines(int productId) const;
    // Reloads the dataset with the statement above; "ROZMIAR" in bytes.
    void FileList(db::BrowseDataset& dataset, int productId) const;
    // Writes the stored file into the private temporary folder and hands it
    // to the desktop's opener. The written path, or empty when the file has
    // no content (written, not opened). A refused name, a database or a
    // file failure throws util::AppError; nothing is opened then.
    QString RunFile(int id) const;
    // Writes the stored file into a folder the user chooses; empty when the
    // user cancelled or the file has no content. Failures as RunFile.
    QString SaveFileToDisk(int id, QWidget* owner = nullptr) const;
    // The loader in mode 0 (add to product id) or 1 (change file id).
    bool EditFile(int mode, int id) const;

    static constexpr int kListLevelAll = 2;

private:
    struct Stored;
    db::FbQuery& fileQuery() const;
    QString writeOut(int id, const std::function<QString()>& folder, bool privateFolder) const;

    const config::TZRConfig& m_config;
};

} // namespace tv::records
