#pragma once

#include <cstdint>

#include "engine/terrain/canvas.h"
#include "engine/terrain/landscape.h"

namespace orvane::engine {

// Caves come in storeys of winding tunnels and halls. Each storey has a gently rolling floor of its own, which now
// and then meets the next one's or the surface. They never touch water or undermine loose ground.
void carve_caves(Canvas&, const GroundMap&, std::uint64_t seed);

}  // namespace orvane::engine
