#include "logic/TextFileIo.h"

#include "ini/IniFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace tv::vdx {

std::optional<LoadedText> TextFileIo::load(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray raw = file.readAll();
    LoadedText loaded;
    loaded.crlf = raw.contains("\r\n");
    loaded.text = ini::IniFile::decode(raw).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return loaded;
}

void TextFileIo::save(const QString& path, const QString& text, bool crlf)
{
    QString lines = text;
    if (crlf)
        lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray out = lines.toUtf8();
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(out) != out.size() ||
        !file.commit()) {
        const QString message =
            QStringLiteral("Nie można zapisać pliku \"") + path + QStringLiteral("\": ") + file.errorString();
        throw std::runtime_error(message.toStdString());
    }
}

} // namespace tv::vdx
