#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace tv::vdx {

// The text report of a failed database connection, written for support.
struct DbErrorReport
{
    QDate date;
    QString applicationPath;
    QString database; // name and address
    QString errorText;
    QString iniLabel; // the INI path, or the "not found" text
    QString iniText;

    QStringList lines() const;

    // Lines of a text the way a text list splits it: CR, LF or CRLF end a
    // line, a final line end adds no empty line, empty text has no lines.
    static QStringList splitLines(const QString& text);
};

} // namespace tv::vdx
