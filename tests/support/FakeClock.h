#pragma once

#include "InstalledFake.h"
#include "util/Clock.h"

namespace tv::test {

// Test stand-in: a moment that stands still until the test moves it.
// Installs itself for its lifetime.
class FakeClock final : public InstalledFake<util::Clock>
{
public:
    explicit FakeClock(const QDateTime& moment) : m_moment(moment) {}

    QDateTime currentDateTime() const override { return m_moment; }
    void setNow(const QDateTime& moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

} // namespace tv::test
