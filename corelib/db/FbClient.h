#pragma once

namespace tv::db {

// Stops the client library's engines and threads in order. Called once, after
// every connection object is gone and before the process exits: left to the
// library's own exit handlers, the embedded engine can be unloaded while its
// last work still runs, and the exit crashes.
void shutdownClient();

} // namespace tv::db
