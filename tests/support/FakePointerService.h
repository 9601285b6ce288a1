#pragma once

#include "InstalledFake.h"
#include "look/PointerService.h"

#include <QList>

namespace tv::test {

// Test stand-in: remembers warps and beeps instead of touching the pointer.
// Installs itself for its lifetime.
class FakePointerService final : public InstalledFake<look::PointerService>
{
public:
    QPoint position() const override { return m_position; }
    void warp(const QPoint& screenPos) override
    {
        m_position = screenPos;
        m_warps.append(screenPos);
    }
    void beep() override { ++m_beeps; }

    const QList<QPoint>& warps() const { return m_warps; }
    int beeps() const { return m_beeps; }

private:
    QPoint m_position;
    QList<QPoint> m_warps;
    int m_beeps = 0;
};

} // namespace tv::test
