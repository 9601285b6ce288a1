/*
 * Reads and writes the station options in the ini section kSection, one key per field. The key
 * arrays below fix which index goes to which key.
 */
#include "StationSettings.h"

#include "ini/IniFile.h"

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
const std::array<QString, 4> kTabKeys = {u"z1"_s, u"z2"_s, u"z3"_s, u"z4"_s};
// Index i of both arrays belongs to filter i: g1/fg1, g2/fg2, then d/fd.
const std::array<QString, StationSettings::kFilters> kPresetKeys = {u"g1"_s, u"g2"_s, u"d"_s};
const std::array<QString, StationSettings::kFilters> kModeKeys = {u"fg1"_s, u"fg2"_s, u"fd"_s};
} // namespace

const QString StationSettings::kSection = u"set"_s;

StationSettings StationSettings::read(const ini::IniFile& station)
{
    // Absent boolean and integer keys read as false or 0.
    StationSettings s;
    for (size_t i = 0; i < kTabKeys.size(); ++i)
        s.hideTabs[i] = station.readBool(kSection, kTabKeys[i], false);
    s.after = station.readInteger(kSection, u"after"_s, 0);
    for (size_t i = 0; i < kFilters; ++i) {
        s.presets[i] = station.readString(kSection, kPresetKeys[i]);
        s.modes[i] = station.readInteger(kSection, kModeKeys[i], 0);
    }
    s.autoLogin = station.readBool(kSection, u"als"_s, false);
    return s;
}

bool StationSettings::write(ini::IniFile& station) const
{
    bool ok = true;
    for (size_t i = 0; i < kTabKeys.size(); ++i)
        ok = station.writeBool(kSection, kTabKeys[i], hideTabs[i]) && ok;
    ok = station.writeBool(kSection, u"als"_s, autoLogin) && ok;
    ok = station.writeInteger(kSection, u"after"_s, after) && ok;
    for (size_t i = 0; i < kFilters; ++i)
        ok = station.writeInteger(kSection, kModeKeys[i], modes[i]) && ok;
    for (size_t i = 0; i < kFilters; ++i)
        ok = station.writeString(kSection, kPresetKeys[i], presets[i]) && ok;
    return ok;
}

} // namespace tv::app
