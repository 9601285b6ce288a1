#pragma once

#include "util/PlatformSeam.h"

#include <QPoint>

namespace tv::look {

// Platform seam for the mouse pointer and the beep. The Linux implementation
// uses QCursor and QApplication::beep; tests install a fake.
class PointerService : public util::PlatformSeam<PointerService>
{
public:
    virtual ~PointerService() = default;

    virtual QPoint position() const = 0;
    virtual void warp(const QPoint& screenPos) = 0;
    virtual void beep() = 0;

private:
    friend class util::PlatformSeam<PointerService>;
    // QCursor and QApplication::beep.
    static PointerService& real();
};

} // namespace tv::look
