#pragma once

#include "PointerService.h"

#include <QList>

namespace tv::look {

// Test stand-in: remembers warps and beeps instead of touching the pointer.
// Installs itself for its lifetime.
class FakePointerService final : public PointerService
{
public:
    FakePointerService() { setInstance(this); }
    ~FakePointerService() override { setInstance(nullptr); }
    FakePointerService(const FakePointerService&) = delete;
    FakePointerService& operator=(const FakePointerService&) = delete;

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

} // namespace tv::look
