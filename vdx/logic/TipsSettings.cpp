/*
 * Maps a tips file path to its settings INI file and reads or writes the show-at-start flag there
 * through ini::IniFile.
 */
#include "logic/TipsSettings.h"

#include "ini/IniFile.h"

#include <QFileInfo>

namespace tv::vdx {

QString TipsSettings::settingsPath(const QString& tipsPath)
{
    const QFileInfo info(tipsPath);
    // A bare "tips.dat" gives "tips.ini" with no "./" prefix, while "./tips.dat" keeps
    // "./tips.ini"; "a.b.dat" becomes "a.b.ini".
    const QString folder = info.path() == u"." && !tipsPath.startsWith(u'.') ? QString() : info.path() + u'/';
    return folder + info.completeBaseName() + QStringLiteral(".ini");
}

bool TipsSettings::showAtStart(const QString& tipsPath)
{
    return ini::IniFile(settingsPath(tipsPath)).readBool(QStringLiteral("a"), QStringLiteral("b"), true);
}

bool TipsSettings::setShowAtStart(const QString& tipsPath, bool show)
{
    ini::IniFile file(settingsPath(tipsPath));
    return file.writeBool(QStringLiteral("a"), QStringLiteral("b"), show);
}

bool TipsSettings::shouldShow(bool atStart, bool showAtStartSetting)
{
    return !atStart || showAtStartSetting;
}

} // namespace tv::vdx
