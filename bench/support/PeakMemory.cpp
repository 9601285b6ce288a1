/*
 * Reads resident-memory figures from the kernel's per-process status file, and gives 0 when the
 * file cannot be opened or the line is missing.
 */
#include "PeakMemory.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace tv::bench {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in MiB.
double statusMiB(const QByteArray& name)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // Matching on the name plus its colon keeps it from catching a longer name; for example,
        // "VmRSS:   2048 kB" yields 2048 / 1024 = 2.0.
        if (line.startsWith(QByteArray(name + ':')))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

} // namespace

double peakRssMiB()
{
    return statusMiB("VmHWM");
}

double currentRssMiB()
{
    return statusMiB("VmRSS");
}

bool resetPeakRss()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace tv::bench
