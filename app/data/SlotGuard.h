#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace tv::app {

// Qt cannot carry an exception through its event loop, so the program's
// windows run every slot that can fail through guarded(): a failure is
// shown in the dialog library's error box, in Polish, and logged; the window
// stays as it was.
//
//   connect(button, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
class SlotGuard final
{
public:
    SlotGuard() = delete;

    // What the user is told about a caught exception.
    static QString userText(const std::exception_ptr& error);
    // The log line: the user's text and what only a developer needs.
    static QString logText(const std::exception_ptr& error);
    // Logs the failure and shows it in the error box.
    static void report(const std::exception_ptr& error) noexcept;
};

// Runs work; false after a failure (already shown and logged).
template <typename Work> bool guarded(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        SlotGuard::report(std::current_exception());
    }
    return false;
}

} // namespace tv::app
