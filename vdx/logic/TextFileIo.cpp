/*
 * Loads and saves whole text files for editing. load reads a regular file through
 * util::readLimited under MaxFileSize, notes whether any "\r\n" appeared, and returns the decoded
 * text with "\r\n" folded to "\n". save expands "\n" back to "\r\n" when asked and writes UTF-8
 * through util::AtomicFile.
 */
#include "logic/TextFileIo.h"

#include "ini/IniFile.h"
#include "util/AppError.h"
#include "util/AtomicFile.h"
#include "util/LimitedRead.h"

#include <QFileInfo>

namespace tv::vdx {

const qint64 TextFileIo::MaxFileSize = ini::IniFile::MaxFileSize;

std::optional<LoadedText> TextFileIo::load(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QByteArray raw;
    QString error;
    switch (util::readLimited(path, MaxFileSize, raw, &error)) {
    case util::LimitedRead::Read:
        break;
    case util::LimitedRead::CannotOpen:
        return std::nullopt;
    case util::LimitedRead::TooLarge:
        throw util::AppError(error);
    }
    LoadedText loaded;
    // One "\r\n" anywhere is enough, so a file with mixed endings is saved entirely in "\r\n"; a
    // lone "\r" stays in the text.
    loaded.crlf = raw.contains("\r\n");
    loaded.text = ini::IniFile::decode(raw).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return loaded;
}

void TextFileIo::save(const QString& path, const QString& text, bool crlf)
{
    QString lines = text;
    if (crlf)
        lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString error;
    if (!util::AtomicFile::write(path, lines.toUtf8(), &error))
        throw util::AppError(error);
}

} // namespace tv::vdx
