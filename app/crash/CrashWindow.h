#pragma once

#include "config/CrashSettings.h"

#include <QDialog>
#include <optional>

namespace tv::app {

// Shows a crash: what happened, where the report is, and the "Wyślij…"
// choice the crash-report settings ask for.
class CrashWindow final : public QDialog
{
    Q_OBJECT

public:
    CrashWindow(const QString& reportFile, const config::CrashSettings& settings, QWidget* parent = nullptr);

    // "--crash-report <report> [<station settings file>]": shows the window
    // and gives the exit code; nullopt for any other command line.
    static std::optional<int> answer(int argc, const char* const* argv);

private:
    void send();

    QString m_reportFile;
    QString m_recipient;
};

} // namespace tv::app
