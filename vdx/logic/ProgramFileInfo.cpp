/*
 * Gathers what is known of the program file and turns it into the about box's four text lines,
 * with "brak danych" standing in for any piece that could not be found.
 */
#include "logic/ProgramFileInfo.h"

#include "util/NumberFormat.h"

#include <QFileInfo>

namespace tv::vdx {

ProgramFileInfo ProgramFileInfo::of(const QString& path, const QString& version)
{
    ProgramFileInfo info;
    info.path = path;
    info.version = version;
    const QFileInfo file(path);
    // Size and time are filled only for an existing regular file; a missing path or a folder keeps
    // size -1 and an invalid time, which lines() shows as unknown.
    if (file.isFile()) {
        info.size = file.size();
        info.modified = file.lastModified();
    }
    return info;
}

QStringList ProgramFileInfo::lines() const
{
    const QString unknown = QStringLiteral("brak danych");
    // The size is grouped by the "###,###,##0 b" pattern and the time is printed as year-month-day
    // with 24-hour time; the path is shown even when the file is missing.
    return {
        QStringLiteral("Plik: ") + path,
        QStringLiteral("Rozmiar: ") +
            (size < 0 ? unknown : util::NumberFormat::format(double(size), u"###,###,##0 b")),
        QStringLiteral("Zmodyfikowany: ") +
            (modified.isValid() ? modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : unknown),
        QStringLiteral("Wersja: ") + (version.isEmpty() ? unknown : version),
    };
}

} // namespace tv::vdx
