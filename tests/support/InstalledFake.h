#pragma once

namespace tv::test {

// A fake platform service that is the service's instance for its lifetime.
template <typename Service> class InstalledFake : public Service
{
public:
    InstalledFake() { Service::setInstance(this); }
    ~InstalledFake() override { Service::setInstance(nullptr); }
    InstalledFake(const InstalledFake&) = delete;
    InstalledFake& operator=(const InstalledFake&) = delete;
};

} // namespace tv::test
