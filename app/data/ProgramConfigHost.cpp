/*
 * Implements the configuration's host calls by forwarding them to the dialog library, the
 * application object and the forms library. createSharedResources builds the hidden
 * shared-resources form and registers it with the look tools. The destructor body runs before the
 * unique_ptr member is destroyed, so the tools drop their pointer before the form goes away. Both
 * dialog calls centre the next box on the screen before showing it.
 */
#include "ProgramConfigHost.h"

#include "text/Win1250.h"
#include "ui/TZR_F_DataM.h"
#include "ui/TZR_Tools.h"
#include "ui/VdxSet.h"

#include <QDebug>
#include <QGuiApplication>
#include <zrforms.h>

namespace tv::app {

using namespace Qt::StringLiterals;

ProgramConfigHost::ProgramConfigHost(ui::TZR_Tools& tools) : m_tools(tools) {}

ProgramConfigHost::~ProgramConfigHost()
{
    if (m_sharedResources)
        m_tools.setSharedResources(nullptr);
}

// Repeated calls are harmless, because the form is created and handed over only on the first call.
void ProgramConfigHost::createSharedResources()
{
    // Hidden and kept to the end of the program.
    if (!m_sharedResources) {
        m_sharedResources = std::make_unique<ui::TZR_F_DataM>();
        m_tools.setSharedResources(m_sharedResources.get());
    }
}

void ProgramConfigHost::showMessage(const QString& text)
{
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::Dok1(text, false, 2);
}

void ProgramConfigHost::showDatabaseError(const sql::DbErrorDialogArgs& report)
{
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::ddberror(report.title, report.subtitle, report.iniFilePath, report.databaseName,
                         report.errorText, report.scheme);
}

QString ProgramConfigHost::applicationTitle() const
{
    return QGuiApplication::applicationDisplayName();
}

void ProgramConfigHost::setApplicationTitle(const QString& title)
{
    QGuiApplication::setApplicationDisplayName(title);
}

void ProgramConfigHost::setLibraryPath(const QString& userFolder)
{
    // An empty result means the folder has characters outside Windows-1250. The warning is then
    // logged and the lossy conversion is passed instead, so the library still receives a path.
    const auto folder = text::toWin1250(userFolder);
    if (!folder)
        qWarning().noquote() << text::unencodableMessage(u"UserFolder"_s, userFolder);
    // One application object serves the program and the library, so there
    // is no separate window handle to hand over.
    DllSetPath(0, folder ? folder->constData() : text::toWin1250Lossy(userFolder).constData());
}

} // namespace tv::app
