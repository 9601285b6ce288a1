#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace tv::zrforms {

// Every export runs its window through zrRun/zrCall: no error reaches the
// host. A failure is shown in the dialog library's message box and the
// export returns its fallback.
class ExportGuard final
{
public:
    ExportGuard() = delete;

    // True when a QApplication is there to show windows (creates one for a host without).
    static bool ensureApplication() noexcept;
    static void reportFailure(const char* exportName, const QString& message) noexcept;
    static QString messageOf(std::exception_ptr error);

    // Test hook, honoured only under TERVANA_TESTING=1: TERVANA_TEST_CRASH
    // "<export>:segv" makes the export fault, "<export>:throw" lets an
    // exception escape it, so the crash reporter can be tested on a library.
    static void crashCheckpoint(const char* exportName);
};

template <typename Body> bool zrRun(const char* exportName, Body&& body) noexcept
{
    ExportGuard::crashCheckpoint(exportName);
    try {
        if (!ExportGuard::ensureApplication())
            return false;
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ExportGuard::reportFailure(exportName, ExportGuard::messageOf(std::current_exception()));
    }
    return false;
}

template <typename Result, typename Body>
Result zrCall(const char* exportName, Result fallback, Body&& body) noexcept
{
    Result result = fallback;
    if (!zrRun(exportName, [&] { result = std::forward<Body>(body)(); }))
        return fallback;
    return result;
}

} // namespace tv::zrforms
