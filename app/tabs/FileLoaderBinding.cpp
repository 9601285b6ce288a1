/*
 * Installs a loader on the file store. The loader converts the caption to Windows-1250, calls the
 * forms library's QDLLBFILE_LF, and answers true when the result is nonzero.
 */
#include "FileLoaderBinding.h"

#include "files/TZR_File.h"
#include "text/Win1250.h"
#include "zrforms.h"

namespace tv::app {

void FileLoaderBinding::install(records::TZR_File& files)
{
    files.loader = [](db::DbHandle fileDb, int mode, int id, int unused, std::uint8_t levelFlag,
                      const QString& caption) {
        const QByteArray text = text::toWin1250Lossy(caption);
        return QDLLBFILE_LF(std::int32_t(fileDb), mode, id, unused, levelFlag, text.constData()) != 0;
    };
}

} // namespace tv::app
