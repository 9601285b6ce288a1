#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace tv::vdx {

// Every export runs its dialog through guardedRun/guardedCall: no error ever
// reaches the host. A failure shows "Error in Vdialog1DLL: <message>" in the
// standard error box and the export returns its fallback.
//
//   return guardedCall("Dtaknie1", uint8_t{0}, [&] { ...; return answer; });
//   guardedRun("Dok1", [&] { ... });
class FailureGuard final
{
public:
    // Name of the export running now (for the test hook); null outside exports.
    static const char* currentExport();

    // Test hook: under TERVANA_TESTING=1, throws when VDX_TEST_THROW names the
    // running export. Dialog windows call it while they are built.
    static void checkpoint();

    // Shows the library's error box for a failed export.
    static void reportExportFailure(const QString& message) noexcept;
    // Shows the standard error box with the error's own text (errors inside a
    // shown window's handler; the window stays open).
    static void reportHandlerFailure(QWidget* window, const QString& message) noexcept;

    // True when a QApplication is there to show windows (creates one for a host without).
    static bool ensureApplication() noexcept;

    static QString messageOf(std::exception_ptr error);

    class Scope final
    {
    public:
        explicit Scope(const char* exportName);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const char* m_previous = nullptr;
    };
};

// Runs body; false after a failure (already reported).
template <typename Body> bool guardedRun(const char* exportName, Body&& body) noexcept
{
    FailureGuard::Scope scope(exportName);
    try {
        if (!FailureGuard::ensureApplication())
            return false;
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        FailureGuard::reportExportFailure(FailureGuard::messageOf(std::current_exception()));
    }
    return false;
}

// Returns body's answer, or fallback after a failure.
template <typename Result, typename Body>
Result guardedCall(const char* exportName, Result fallback, Body&& body) noexcept
{
    Result result = fallback;
    if (!guardedRun(exportName, [&] { result = std::forward<Body>(body)(); }))
        return fallback;
    return result;
}

// For slots of a shown window: an error is shown with its own text and the
// window stays open (Qt cannot carry exceptions through its event loop).
template <typename Handler> void guardedHandler(QWidget* window, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        FailureGuard::reportHandlerFailure(window, FailureGuard::messageOf(std::current_exception()));
    }
}

} // namespace tv::vdx
