#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace tv::log {

// What the log viewer is opened with: its title and, for kinds 1..20
// (index 0 is kind 1), name, background and text colour as platform colour
// numbers (0xBBGGRR). Entries past kindCount are empty or 0.
struct LogViewerRecord
{
    QString title;
    std::array<QString, 20> kindNames{};
    int kindCount = 0;
    std::array<quint32, 20> kindColours{};
    std::array<quint32, 20> kindTextColours{};
};

} // namespace tv::log
