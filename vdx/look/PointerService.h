#pragma once

#include <QPoint>

namespace tv::look {

// Platform seam for the mouse pointer and the beep. The Linux implementation
// uses QCursor and QApplication::beep; tests install a fake.
class PointerService
{
public:
    virtual ~PointerService() = default;

    virtual QPoint position() const = 0;
    virtual void warp(const QPoint& screenPos) = 0;
    virtual void beep() = 0;

    // The service in use (the real one unless a test replaced it).
    static PointerService& instance();
    // Replaces the service; nullptr restores the real one. Not owned.
    static void setInstance(PointerService* service);
};

} // namespace tv::look
