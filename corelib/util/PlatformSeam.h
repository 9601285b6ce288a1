#pragma once

namespace tv::util {

// The one shape of a platform service: an interface whose instance is the
// real implementation (the service's static real()) unless a test installed
// a replacement.
template <typename Service> class PlatformSeam
{
public:
    // The service in use.
    static Service& instance() { return s_replacement ? *s_replacement : Service::real(); }
    // Replaces it; nullptr restores the real one. Not owned.
    static void setInstance(Service* service) { s_replacement = service; }

private:
    inline static Service* s_replacement = nullptr;
};

} // namespace tv::util
