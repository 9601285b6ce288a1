#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace tv::zrforms {

// What the log viewer shows: one kind (0: every kind) in a period.
struct LogFilter
{
    int kind = 0;
    QDateTime start;
    QDateTime stop;
};

// A statement of the log viewer with its parameters: the values always
// travel as parameters, the text comes from fixed lines only.
struct LogStatement
{
    QString sql;
    QList<QPair<QString, QVariant>> params;

    // The rows shown, newest first.
    static LogStatement list(const LogFilter& filter);
    // Deletes exactly the rows list() shows.
    static LogStatement remove(const LogFilter& filter);

    bool operator==(const LogStatement&) const = default;
};

} // namespace tv::zrforms
