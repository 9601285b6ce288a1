/*
 * Creates the main window on the first call to prepare or exec, connects it to the data module's
 * database and query and to the browser host, and sizes it to the screen. Later calls reuse the
 * same window.
 */
#include "PbWindowHost.h"

#include "T_pb.h"
#include "data/TPDM.h"

#include <QGuiApplication>
#include <QScreen>

namespace tv::app {

PbWindowHost::PbWindowHost(TVostekPlus& services, DataModule dataModule)
    : m_services(services), m_dataModule(std::move(dataModule)), m_browserHost(services)
{
}

PbWindowHost::~PbWindowHost() = default;

void PbWindowHost::prepare(const users::TZR_Users& user)
{
    ensureWindow().prepare(user);
}

void PbWindowHost::exec()
{
    ensureWindow().exec();
}

T_pb& PbWindowHost::ensureWindow()
{
    if (!m_window) {
        // The data module is called only here, on the first creation, so its connections need to
        // exist only by then.
        TPDM& pdm = m_dataModule();
        m_window = std::make_unique<T_pb>(m_services, pdm.pFIBDatabase1, pdm.pFIBQueryP1);
        m_window->setHost(&m_browserHost);
        // The list is worked in all day: the whole screen, also without a window manager.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_window->setGeometry(screen->availableGeometry());
        // The geometry is set before the maximized state.
        m_window->setWindowState(Qt::WindowMaximized);
    }
    return *m_window;
}

} // namespace tv::app
