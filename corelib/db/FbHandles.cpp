/*
 * Compile-time checks that the layer's own handle and blob id types match the client header's in
 * type, size and field offsets, so they pass through unconverted.
 */
#include "FbHandles.h"

#include <cstddef>
#include <ibase.h>
#include <type_traits>

namespace tv::db {

static_assert(std::is_same_v<DbHandle, isc_db_handle>);
static_assert(std::is_same_v<TrHandle, isc_tr_handle>);
static_assert(std::is_same_v<SvcHandle, isc_svc_handle>);
static_assert(sizeof(BlobQuad) == sizeof(ISC_QUAD));
static_assert(offsetof(BlobQuad, high) == offsetof(ISC_QUAD, gds_quad_high));
static_assert(offsetof(BlobQuad, low) == offsetof(ISC_QUAD, gds_quad_low));

} // namespace tv::db
