/*
 * Backs the export guard. It records the name of the running export, turns exceptions into message
 * text, shows the error box, and makes sure a QApplication exists before any dialog. Scope objects
 * nest: each saves the previous export name and restores it on destruction, so after a guarded
 * export runs inside another, the outer name is back. checkpoint lets tests force a throw in a
 * named export.
 */
#include "FailureGuard.h"

#include "LibraryState.h"

#include <QApplication>
#include <QMessageBox>
#include <cstring>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Null outside any export; only Scope sets and restores it.
const char* runningExport = nullptr;

void showErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, u"Błąd"_s, text, QMessageBox::Ok, parent);
    box.setObjectName(u"VdxErrorBox"_s);
    box.exec();
}

} // namespace

const char* FailureGuard::currentExport()
{
    return runningExport;
}

void FailureGuard::checkpoint()
{
    // Outside an export, or unless TERVANA_TESTING is exactly "1", the hook does nothing. For
    // example, VDX_TEST_THROW=Dok1 makes the Dok1 window throw while it is built.
    if (runningExport == nullptr || qgetenv("TERVANA_TESTING") != "1")
        return;
    const QByteArray forced = qgetenv("VDX_TEST_THROW");
    if (!forced.isEmpty() && forced == runningExport)
        throw std::runtime_error(std::string("forced failure in ") + runningExport);
}

void FailureGuard::reportExportFailure(const QString& message) noexcept
{
    try {
        // With no host window handed over, the parent is null and the box still shows, unparented.
        showErrorBox(LibraryState::instance().hostWindow(), u"Error in Vdialog1DLL: "_s + message);
    } catch (...) {
        // Nothing more can be shown; the fallback still goes back to the host.
    }
}

void FailureGuard::reportHandlerFailure(QWidget* window, const QString& message) noexcept
{
    try {
        showErrorBox(window, message);
    } catch (...) {
    }
}

bool FailureGuard::ensureApplication() noexcept
{
    // Three cases: a GUI application is already running, a core-only application exists (no
    // windows possible), or there is none and one is made.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    if (QCoreApplication::instance())
        return false; // a console host cannot show windows
    // A host without Qt: the library brings its own application object, kept
    // for the life of the process.
    static int argc = 1;
    // Static storage, because QApplication keeps references to argc and argv for its whole life.
    static char name[] = "libvdx";
    static char* argv[] = {name, nullptr};
    try {
        // Never deleted; it stays the application instance for the rest of the process.
        new QApplication(argc, argv);
    } catch (...) {
        return false;
    }
    return true;
}

QString FailureGuard::messageOf(std::exception_ptr error)
{
    try {
        // std::exception messages are read as UTF-8; anything else gets a fixed generic text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"nieznany błąd"_s;
    }
}

FailureGuard::Scope::Scope(const char* exportName) : m_previous(runningExport)
{
    runningExport = exportName;
}

FailureGuard::Scope::~Scope()
{
    runningExport = m_previous;
}

} // namespace tv::vdx
