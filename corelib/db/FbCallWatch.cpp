#include "FbCallWatch.h"

#include "FbConnection.h"

#include <chrono>
#include <condition_variable>
#include <ibase.h>
#include <map>
#include <mutex>
#include <thread>

namespace tv::db {

namespace {

using Clock = std::chrono::steady_clock;

// One thread for the whole process. It sleeps while no call is watched and
// looks at the watched calls once a second while any is, so arming a watch
// costs a lock and a map entry, not a wake-up per call.
class Watchdog final
{
public:
    struct Entry
    {
        FbConnection* connection = nullptr;
        DbHandle handle = 0;
        Clock::time_point deadline;
        int seconds = 0;
        bool fired = false;
    };

    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    std::uint64_t arm(FbConnection* connection, int seconds)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        const std::uint64_t id = ++m_lastId;
        m_entries.emplace(id, Entry{connection, connection->handle(),
                                    Clock::now() + std::chrono::seconds(seconds), seconds, false});
        if (m_idle) {
            m_idle = false;
            m_wake.notify_all();
        }
        return id;
    }

    void disarm(std::uint64_t id)
    {
        std::lock_guard lock(m_mutex);
        m_entries.erase(id);
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (m_entries.empty()) {
                m_idle = true;
                m_wake.wait(lock, [this] { return m_stop || !m_idle; });
                continue;
            }
            const Clock::time_point now = Clock::now();
            for (auto& [id, entry] : m_entries) {
                if (entry.fired || now < entry.deadline)
                    continue;
                entry.fired = true;
                // Noted before the abort, so the error the call returns is
                // already known as the watchdog's.
                entry.connection->noteAbandoned(entry.seconds);
                // Under the lock: the watch is still held, so the handle is
                // still the call's attachment. The abort only closes the
                // client's socket; it does not wait on the server.
                ISC_STATUS_ARRAY status{};
                isc_db_handle handle = entry.handle;
                fb_cancel_operation(status, &handle, fb_cancel_abort);
            }
            m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_lastId = 0;
    bool m_idle = true;
    bool m_stop = false;
};

Watchdog& watchdog()
{
    static Watchdog instance;
    return instance;
}

} // namespace

FbCallWatch::FbCallWatch(FbConnection& connection)
{
    if (connection.isRemote() && connection.handle() != 0 && connection.timeouts().serverSeconds > 0)
        m_id = watchdog().arm(&connection, connection.timeouts().serverSeconds);
}

FbCallWatch::~FbCallWatch()
{
    if (m_id != 0)
        watchdog().disarm(m_id);
}

} // namespace tv::db
