#include "FbClient.h"

#include <ibase.h>

namespace tv::db {

void shutdownClient()
{
    // 0: no time limit; the engine finishes what it has started.
    fb_shutdown(0, fb_shutrsn_app_stopped);
}

} // namespace tv::db
