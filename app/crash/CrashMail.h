#pragma once

#include "config/CrashSettings.h"

#include <QString>
#include <QStringList>

namespace tv::app {

// How a crash report reaches a person: the desktop's mail program is opened
// with the report attached (xdg-email) and the address filled in; the
// program itself never sends anything.
class CrashMail final
{
public:
    CrashMail() = delete;

    // The maker's address for "Wyślij do producenta".
    static QString makerAddress();
    // The address for the settings' mailing mode; empty for "Nie wysyłaj".
    static QString recipient(const config::CrashSettings& settings);
    // xdg-email's arguments for the report.
    static QStringList composeArguments(const QString& recipient, const QString& reportFile);
    // A mailto: address for desktops without xdg-email (nothing attached).
    static QString mailtoUrl(const QString& recipient, const QString& reportFile);
};

} // namespace tv::app
