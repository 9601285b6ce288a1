#pragma once

#include <QIODevice>
#include <functional>

namespace tv::util {

// Passes reads or writes through to another device and reports how many
// bytes went by. When the report answers false the next read or write fails,
// so a long copy ends at the next segment; cancelled() tells that apart from
// a failing device.
class ProgressDevice final : public QIODevice
{
    Q_OBJECT

public:
    // Bytes so far and the total (-1 when unknown); false stops the copy.
    using Report = std::function<bool(qint64 done, qint64 total)>;

    ProgressDevice(QIODevice& inner, qint64 total, Report report, QObject* parent = nullptr);

    bool cancelled() const { return m_cancelled; }
    qint64 done() const { return m_done; }
    bool isSequential() const override { return true; }
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool step(qint64 bytes);

    QIODevice& m_inner;
    qint64 m_total = -1;
    Report m_report;
    qint64 m_done = 0;
    bool m_cancelled = false;
};

} // namespace tv::util
