#pragma once

#include "frame/Tzri.h"
#include "ini/IniFile.h"

#include <QString>
#include <cstdint>

namespace tv::zrforms {

// The library's own state from load to unload: the folder holder and the
// host's station settings file that DllSetPath opens.
class ZrFrame final
{
    Q_DISABLE_COPY_MOVE(ZrFrame)

public:
    ZrFrame() = default;

    // The one instance, created when the library loads.
    static ZrFrame& instance();

    // Stores the folder and names the settings file after the host program:
    // folder + host file name without extension + "Sets.ini".
    void setPath(std::int32_t appWindow, const QString& folder);
    // Same, naming the host explicitly (the program file's base name).
    void setPath(std::int32_t appWindow, const QString& folder, const QString& hostBaseName);

    const Tzri& zri() const { return m_zri; }
    // Not open before DllSetPath.
    bool settingsOpen() const { return !m_settings.fileName().isEmpty(); }
    ini::IniFile& settings() { return m_settings; }

    // The running program's file name without folder and extension.
    static QString hostBaseName();

private:
    Tzri m_zri;
    ini::IniFile m_settings;
};

} // namespace tv::zrforms
