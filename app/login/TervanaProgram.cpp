#include "TervanaProgram.h"

#include "FirstStart.h"
#include "LoginController.h"
#include "TForm1.h"
#include "TerminationSignals.h"
#include "config/CrashSettings.h"
#include "crash/CrashReporter.h"
#include "data/TPDM.h"
#include "schema/DatabasePaths.h"
#include "services/TVostekPlus.h"
#include "ui/VdxSet.h"
#include "users/SecretBox.h"
#include "util/Clock.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Start-up measurements (TERVANA_TESTING=1 with TERVANA_QUIT_WHEN_SHOWN=1):
// one line on stdout once the login window has been painted, then the end.
class QuitWhenShown final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Delivered once the paint is finished, and ahead of the first
            // activation already queued, so the line marks the paint itself.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    void customEvent(QEvent* /*event*/) override
    {
        std::fputs("login window shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};

} // namespace

TervanaProgram::TervanaProgram(TVostekPlus& services)
    : m_services(services), m_configHost(services.Tools), m_usersHost(services.Config)
{
}

TervanaProgram::~TervanaProgram() = default;

void TervanaProgram::setMainWindow(MainWindowHost* mainWindow)
{
    m_mainWindow = mainWindow;
    if (m_controller)
        m_controller->setMainWindow(mainWindow);
}

bool TervanaProgram::start()
{
    QString why;
    // Settings that exist but cannot be read stop the start before anything
    // is created: a server station must never go on with new local databases.
    if (!m_install.load(&why)) {
        stopStart(why + u"\nProgram nie zostanie uruchomiony."_s);
        return false;
    }
    // Outside tools find the running program by its debug link; without it
    // the program does not start.
    if (!m_services.DebugLink.open(&why)) {
        stopStart(why);
        return false;
    }

    m_form1 = std::make_unique<TForm1>();
    ui::VdxSet::handOver(m_form1.get());
    if (!m_install.serverMode()) {
        FirstStart::prepareEmbeddedEngine();
        firstStart();
    }

    m_services.Users.setHost(&m_usersHost);
    m_services.Photos.setHost(&m_photoLoader);
    m_services.Dictionaries.setHost(&m_dictionaryHost);
    m_pdm = std::make_unique<TPDM>(m_services, m_install, &m_configHost);
    m_pdm->DataModuleCreate();
    applyCrashSettings();
    wireDialogs();

    m_controller = std::make_unique<LoginController>(m_services, *m_pdm, util::Clock::instance());
    m_controller->setMainWindow(m_mainWindow);
    m_form1->setController(m_controller.get());
    if (qgetenv("TERVANA_TESTING") == "1" && qgetenv("TERVANA_QUIT_WHEN_SHOWN") == "1")
        m_form1->installEventFilter(new QuitWhenShown(m_form1.get()));
    m_form1->show();
    return true;
}

void TervanaProgram::applyCrashSettings()
{
    config::TZRConfig& config = m_services.Config;
    CrashReporter::configure(config::CrashSettings::read(config.StationIni, users::SecretBox()),
                             config.UserFolder, config.programFolder(), config.StationIni.fileName());
    m_services.Log.setWrittenHook([](const QString& line) { CrashReporter::noteEvent(line); });
    CrashReporter::testCheckpoint("started");
}

int TervanaProgram::run()
{
    if (!start())
        return 1;
    // A signal during the first start's notice ended only the nested loop.
    if (m_terminating)
        return 0;
    return QApplication::exec();
}

void TervanaProgram::watchTerminationSignals()
{
    if (m_signals)
        return;
    m_signals = std::make_unique<TerminationSignals>();
    QObject::connect(m_signals.get(), &TerminationSignals::received, m_signals.get(), [this](int signal) {
        QTextStream(stderr) << u"zakończenie na sygnał "_s << signal << Qt::endl;
        m_terminating = true;
        QCoreApplication::exit(0);
    });
}

void TervanaProgram::stopStart(const QString& why)
{
    QTextStream(stderr) << why << Qt::endl;
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::Dok1(why, true, 2);
}

void TervanaProgram::firstStart()
{
    const QString folder = schema::defaultLocalDatabaseFolder();
    const FirstStart::Outcome outcome =
        FirstStart::prepareLocal(folder, m_install.databaseUser(), m_install.databasePassword());
    if (!outcome.created && outcome.ok)
        return;
    QTextStream out(stdout);
    for (const QString& line : outcome.lines)
        out << line << Qt::endl;
    if (outcome.adminPassword.isEmpty())
        return;
    // Printed for the terminal and shown for a start from the desktop; the
    // password is kept nowhere.
    const QString notice = FirstStart::passwordNotice(outcome.adminPassword, folder);
    out << notice << Qt::endl;
    ui::VdxSet::vsCentreOnScreen();
    ui::VdxSet::Dok1Information(notice, true, 2);
}

void TervanaProgram::wireDialogs()
{
    m_dbToolsHost.setOwner(m_form1.get());
    m_services.DBTools.setHost(&m_dbToolsHost);
    m_services.Info.setHost(&m_infoHost);
    m_services.Log.setHost(&m_logHost);
    m_pdm->pFibErrorHandler1.setSink([](const QString& text) { ui::VdxSet::Dok1(text, false, 2); });
}

} // namespace tv::app
