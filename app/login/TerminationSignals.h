#pragma once

#include <QObject>

class QSocketNotifier;

namespace tv::app {

// Ends the program cleanly on SIGTERM, SIGINT and SIGHUP (a session logout,
// `kill`, Ctrl+C). The database client takes these signals for its own
// shutdown and leaves the process running, so they are handed to the event
// loop instead, as received().
class TerminationSignals final : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool installed() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signal);

private:
    static void onSignal(int signal);
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tv::app
