#pragma once

#include <QString>
#include <functional>

namespace tv::config {
class TZRConfig;
} // namespace tv::config

namespace tv::db {
class FbError;
} // namespace tv::db

namespace tv::app {

// Turns a failed database operation into what the user is told. A lost
// server connection is restored on the spot when it can be, but the
// operation that failed is never passed over in silence: the user gets the
// database's message and learns that nothing was done, so nothing is lost
// or taken for saved.
class DbErrorHandler final
{
public:
    using Sink = std::function<void(const QString& text)>;

    explicit DbErrorHandler(config::TZRConfig& config);

    void setSink(Sink sink) { m_sink = std::move(sink); }

    // The text for this error; restores lost server connections on the way.
    QString pFibErrorHandler1FIBErrorEvent(const db::FbError& error);
    // The same, shown through the sink (warning output without one).
    void report(const db::FbError& error);

    static const QString& restoredNote();
    static const QString& notRestoredNote();

private:
    bool restoreConnections();

    config::TZRConfig& m_config;
    Sink m_sink;
};

} // namespace tv::app
