#pragma once

#include <QString>
#include <array>

namespace tv::ini {
class IniFile;
}

namespace tv::app {

// The per-installation options of the station settings, section "set":
// hidden tabs, what follows a logout, the three preset filters and the
// automatic login. Read by the main window at the next login.
struct StationSettings
{
    static const QString kSection;
    // Modes of a preset filter.
    enum FilterMode
    {
        FilterNormal = 0,
        FilterPreset = 1,
        FilterLocked = 2
    };
    static constexpr int kFilters = 3; // group 1, group 2, department

    std::array<bool, 4> hideTabs{}; // z1..z4
    int after = 0;
    std::array<QString, kFilters> presets; // g1, g2, d
    std::array<int, kFilters> modes{};     // fg1, fg2, fd
    bool autoLogin = false;                // als

    static StationSettings read(const ini::IniFile& station);
    // False when the file could not be written.
    bool write(ini::IniFile& station) const;
};

} // namespace tv::app
