#include "logic/ShortcutFile.h"

#include "ini/IniFile.h"

namespace tv::vdx {

QString ShortcutFile::missingAddress()
{
    return QStringLiteral("???");
}

QString ShortcutFile::address(const QString& path)
{
    const ini::IniDocument doc = ini::IniFile(path).load();
    const QString section = path.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive)
                                ? QStringLiteral("Desktop Entry")
                                : QStringLiteral("InternetShortcut");
    return doc.value(section, QStringLiteral("URL")).value_or(missingAddress());
}

} // namespace tv::vdx
