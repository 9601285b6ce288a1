#pragma once

#include "log/LogHost.h"
#include "log/LogViewerRecord.h"

#include <QString>
#include <array>
#include <functional>

namespace tv::config {
class TZRConfig;
} // namespace tv::config

namespace tv::log {

// The event log: one row of LOG1 per login or change, stamped by the
// database. Also carries the kinds (names and colours) the viewer shows.
class TZR_Log final
{
    Q_DISABLE_COPY_MOVE(TZR_Log)

public:
    static constexpr int kMaxKinds = 20;
    static constexpr int kUserLength = 50;
    static constexpr int kEventLength = 200;

    explicit TZR_Log(config::TZRConfig& config);

    int KindCount = 0;
    // Index 0 is kind 1.
    std::array<QString, kMaxKinds> KindNames{};
    std::array<quint32, kMaxKinds> KindColours{};
    std::array<quint32, kMaxKinds> KindTextColours{};
    QString ViewerTitle;

    // Appends one event on MainQuery. Never throws and never reports:
    // a failed insert is rolled back and the caller goes on.
    void Write(int kind, const QString& user, const QString& event);

    // Sets kind 1..20; the count grows to cover it.
    void SetKind(int kind, const QString& name, quint32 colour, quint32 textColour = 0);
    // The five kinds of this program with their colours.
    void SetProgramKinds();

    // The record the viewer is opened with: kinds past KindCount are empty.
    LogViewerRecord ViewerRecord() const;
    // Hands the record to the host's viewer; without a host nothing opens.
    void ShowViewer(bool allowDelete);
    // Not owned.
    void setHost(LogHost* host) { m_host = host; }
    // Told every event written (the crash reporter keeps the last few).
    void setWrittenHook(std::function<void(const QString& line)> hook) { m_written = std::move(hook); }

private:
    config::TZRConfig& m_config;
    LogHost* m_host = nullptr;
    std::function<void(const QString& line)> m_written;
};

} // namespace tv::log
