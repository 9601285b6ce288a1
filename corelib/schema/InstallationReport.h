#pragma once

#include <QString>
#include <QStringList>

namespace tv::schema {

// Outcome of creating or checking the databases of an installation: one
// line per finding; ok is false when any finding is an error.
struct InstallationReport
{
    bool ok = true;
    QStringList lines;

    void info(const QString& line) { lines.append(line); }
    void warning(const QString& line) { lines.append(QStringLiteral("UWAGA: ") + line); }
    void error(const QString& line)
    {
        ok = false;
        lines.append(QStringLiteral("BŁĄD: ") + line);
    }
};

} // namespace tv::schema
