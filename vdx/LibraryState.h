#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tv::vdx {

// The little the library remembers between calls: the host's window, which
// owns every dialog, and the rectangle dialogs centre on. Zero at load.
class LibraryState final
{
public:
    static LibraryState& instance();

    // Adopts the host window with this native id; 0 or an unknown id changes nothing.
    void setHostWindow(WId hostWindow);
    // Parent for new dialogs; null when the host never handed one over (or closed it).
    QWidget* hostWindow() const { return m_host.data(); }

    void setPlacement(const QRect& area) { m_placement = area; }
    QRect placement() const { return m_placement; }

private:
    LibraryState() = default;

    QPointer<QWidget> m_host;
    WId m_hostId = 0;
    QRect m_placement{0, 0, 0, 0};
};

} // namespace tv::vdx
