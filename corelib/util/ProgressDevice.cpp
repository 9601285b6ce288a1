/*
 * Wraps another device and passes each read or write straight through to it. Every non-empty
 * transfer adds its byte count and asks the report whether to go on. A no marks the device
 * cancelled and sets a message, and from then on every transfer fails.
 */
#include "ProgressDevice.h"

using namespace Qt::StringLiterals;

namespace tv::util {

ProgressDevice::ProgressDevice(QIODevice& inner, qint64 total, Report report, QObject* parent)
    : QIODevice(parent), m_inner(inner), m_total(total), m_report(std::move(report))
{
    // Unbuffered stops QIODevice from reading ahead, so each read reaches readData and counts only
    // what the caller asked for.
    QIODevice::open(inner.openMode() | QIODevice::Unbuffered);
}

bool ProgressDevice::atEnd() const
{
    return m_cancelled || m_inner.atEnd();
}

bool ProgressDevice::step(qint64 bytes)
{
    m_done += bytes;
    if (m_report && !m_report(m_done, m_total)) {
        m_cancelled = true;
        setErrorString(u"Przerwano na życzenie użytkownika."_s);
    }
    return !m_cancelled;
}

qint64 ProgressDevice::readData(char* data, qint64 maxSize)
{
    if (m_cancelled)
        return -1;
    const qint64 got = m_inner.read(data, maxSize);
    if (got < 0) {
        setErrorString(m_inner.errorString());
        return -1;
    }
    if (got == 0)
        return 0;
    // The bytes of a cancelled step are not handed on.
    return step(got) ? got : -1;
}

qint64 ProgressDevice::writeData(const char* data, qint64 size)
{
    if (m_cancelled)
        return -1;
    const qint64 put = m_inner.write(data, size);
    if (put < 0) {
        setErrorString(m_inner.errorString());
        return -1;
    }
    if (put == 0)
        return 0;
    return step(put) ? put : -1;
}

} // namespace tv::util
