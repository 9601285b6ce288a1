#include "frame/ExportGuard.h"

#include "frame/TestWindowScript.h"
#include "text/Win1250.h"
#include "ui/VdxSet.h"
#include "util/AppError.h"

#include <QApplication>
#include <QDebug>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

namespace {
int g_argc = 1;
char g_argv0[] = "libzrforms";
char* g_argv[] = {g_argv0, nullptr};

// Kept out of line and named, so a crash report's backtrace shows where it
// faulted; unsanitized, or the sanitizers would catch the write first.
[[gnu::noinline, gnu::no_sanitize("undefined")]] void zrformsTestFault()
{
    // A real invalid write, so this function is the faulting frame.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}
} // namespace

bool ExportGuard::ensureApplication() noexcept
{
    try {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            return true;
        if (QCoreApplication::instance())
            return false;
        // A host without Qt of its own: the library keeps one application object.
        new QApplication(g_argc, g_argv);
        TestWindowScript::startIfAsked();
        return true;
    } catch (...) {
        return false;
    }
}

QString ExportGuard::messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const util::AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return u"Nieznany błąd"_s;
    }
}

void ExportGuard::reportFailure(const char* exportName, const QString& message) noexcept
{
    try {
        qWarning().noquote() << QString::fromLatin1(exportName) << message;
        ui::VdxSet::Dok1(u"Błąd w bibliotece libzrforms.so: "_s + message, false, 2);
    } catch (...) {
    }
}

void ExportGuard::crashCheckpoint(const char* exportName)
{
    if (qgetenv("TERVANA_TESTING") != "1")
        return;
    const QByteArray wanted = qgetenv("TERVANA_TEST_CRASH");
    const QByteArray name(exportName);
    if (wanted == name + ":segv")
        zrformsTestFault();
    if (wanted == name + ":throw")
        throw std::runtime_error("test exception from " + name.toStdString());
}

} // namespace tv::zrforms
