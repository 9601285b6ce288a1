#pragma once

#include <QString>
#include <cstdint>

namespace tv::zrforms {

// What the host hands over in DllSetPath: its settings folder (empty until
// then) and its application window. In one process Qt has one application
// object, so the window needs no hand-over of its own; it is kept for the
// windows that want to name their owner.
class Tzri final
{
public:
    Tzri() = default;

    const QString& folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }
    std::int32_t appWindow() const { return m_appWindow; }
    void setAppWindow(std::int32_t handle) { m_appWindow = handle; }

private:
    QString m_folder;
    std::int32_t m_appWindow = 0;
};

} // namespace tv::zrforms
