/*
 * Holds the library's single frame and names its settings file after the host's folder and
 * program. The two-argument setPath finds the program's base name itself and passes it to the
 * three-argument form.
 */
#include "frame/ZrFrame.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

ZrFrame& ZrFrame::instance()
{
    static ZrFrame frame;
    return frame;
}

QString ZrFrame::hostBaseName()
{
    // Works before the host created its application object as well.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                         : QFileInfo(u"/proc/self/exe"_s).symLinkTarget();
    // completeBaseName drops only the last suffix, so "host.bin.exe" becomes "host.bin".
    return QFileInfo(program).completeBaseName();
}

void ZrFrame::setPath(std::int32_t appWindow, const QString& folder)
{
    setPath(appWindow, folder, hostBaseName());
}

void ZrFrame::setPath(std::int32_t appWindow, const QString& folder, const QString& hostBaseName)
{
    m_zri.setAppWindow(appWindow);
    m_zri.setFolder(folder);
    QString base = folder;
    // The separator is added when missing: "/etc/app" and "host" give "/etc/app/hostSets.ini",
    // while an empty folder gives a relative "hostSets.ini".
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    m_settings.setFileName(base + hostBaseName + u"Sets.ini"_s);
}

} // namespace tv::zrforms
