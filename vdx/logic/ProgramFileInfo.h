#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tv::vdx {

// What the about box's "plik, wersja" shows of the program file.
struct ProgramFileInfo
{
    QString path;
    qint64 size = -1; // -1 when the file cannot be read
    QDateTime modified;
    QString version;

    static ProgramFileInfo of(const QString& path, const QString& version);
    QStringList lines() const;
};

} // namespace tv::vdx
