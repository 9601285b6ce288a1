#pragma once

#include "util/ProgressDevice.h"

#include <QString>

namespace tv::db {
class FbQuery;
}

namespace tv::zrforms {

// What the file loader window does, without the window: reads the stored
// row to change, judges a chosen file by its size, and writes the row with
// the file's bytes streamed into the blob. Saves throw on failure, after
// their rollback.
class FileLoader final
{
public:
    enum class Verdict
    {
        Ready,    // taken
        Ask,      // 5 MB or more: the user decides
        TooLarge, // above the limit: dropped
    };

    static constexpr qint64 kAskFrom = 5000000;
    static constexpr qint64 kLimit = 19999999;
    static constexpr int kModeAdd = 0;
    static constexpr int kModeChange = 1;

    // Mode 0: id is the owning product; mode 1: the stored file.
    FileLoader(db::FbQuery& query, int mode, int id);

    // Mode 1: reads the stored row; false when there is none.
    bool load();

    // Remembers the file (also when it is then dropped) and judges its size.
    Verdict choose(const QString& path);
    // The chosen file is taken (after Ready, or after a yes to Ask).
    void take() { m_chosen = true; }

    // Writes the row; the written record's id. With progress, the file's
    // bytes are reported as they go, and a false answer ends the save with
    // util::AppError (nothing written).
    int save(const QString& nazwa, const QString& uwagi, int alevel,
             const util::ProgressDevice::Report& progress = {});

    int mode() const { return m_mode; }
    bool chosen() const { return m_chosen; }
    bool picked() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    const QString& fileName() const { return m_fileName; }
    qint64 fileSize() const { return m_fileSize; }

    // The loaded row (mode 1).
    const QString& storedName() const { return m_storedName; }
    const QString& storedRemarks() const { return m_storedRemarks; }
    const QString& storedFileName() const { return m_storedFileName; }
    qint64 storedSize() const { return m_storedSize; }
    int storedLevel() const { return m_storedLevel; }
    int writtenId() const { return m_writtenId; }

private:
    db::FbQuery& m_query;
    int m_mode = kModeAdd;
    int m_id = 0;
    int m_loadedId = 0;
    QString m_path;
    QString m_fileName;
    qint64 m_fileSize = 0;
    bool m_chosen = false;
    QString m_storedName;
    QString m_storedRemarks;
    QString m_storedFileName;
    qint64 m_storedSize = 0;
    int m_storedLevel = 0;
    int m_writtenId = 0;
};

} // namespace tv::zrforms
