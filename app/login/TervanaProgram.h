#pragma once

#include "config/InstallSettings.h"
#include "data/ProgramConfigHost.h"
#include "data/ProgramDbToolsHost.h"
#include "data/ProgramDictionaryHost.h"
#include "data/ProgramInfoHost.h"
#include "data/ProgramLogHost.h"
#include "data/ProgramPhotoLoader.h"
#include "data/ProgramUsersHost.h"

#include <memory>

namespace tv {
class TVostekPlus;
} // namespace tv

namespace tv::app {

class LoginController;
class MainWindowHost;
class TerminationSignals;
class TForm1;
class TPDM;

// The program's long-lived objects in their start-up order: the login
// window, then the data module, wired to the dialog library.
class TervanaProgram final
{
    Q_DISABLE_COPY_MOVE(TervanaProgram)

public:
    explicit TervanaProgram(TVostekPlus& services);
    ~TervanaProgram();

    // Opens the debug link, creates everything and shows the login window;
    // the databases open on its first activation. False when start-up stopped
    // (the reason shown).
    bool start();
    // start(), then the message loop until the login window closes.
    int run();

    void setMainWindow(MainWindowHost* mainWindow);
    // SIGTERM, SIGINT and SIGHUP end every running event loop, modal
    // windows' included, and the program leaves through its normal exit.
    void watchTerminationSignals();

    TForm1& Form1() const { return *m_form1; }
    TPDM& PDM() const { return *m_pdm; }
    LoginController& controller() const { return *m_controller; }
    config::InstallSettings& installSettings() { return m_install; }

private:
    void firstStart();
    // Shows why the program cannot start, on the terminal and in a window.
    static void stopStart(const QString& why);
    void wireDialogs();
    void applyCrashSettings();

    TVostekPlus& m_services;
    config::InstallSettings m_install;
    ProgramConfigHost m_configHost;
    ProgramUsersHost m_usersHost;
    ProgramDbToolsHost m_dbToolsHost;
    ProgramPhotoLoader m_photoLoader;
    ProgramDictionaryHost m_dictionaryHost;
    ProgramInfoHost m_infoHost;
    ProgramLogHost m_logHost;
    MainWindowHost* m_mainWindow = nullptr;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TPDM> m_pdm;
    std::unique_ptr<LoginController> m_controller;
    std::unique_ptr<TerminationSignals> m_signals;
    bool m_terminating = false;
};

} // namespace tv::app
