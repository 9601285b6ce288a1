#pragma once

#include <cstdint>

namespace tv::db {

// The client API's handles and blob id in types of our own, so that only
// corelib/db includes the client header; FbHandles.cpp checks they match.
using DbHandle = unsigned int;
using TrHandle = unsigned int;
using SvcHandle = unsigned int;

struct BlobQuad
{
    std::int32_t high = 0;
    std::uint32_t low = 0;
};

} // namespace tv::db
