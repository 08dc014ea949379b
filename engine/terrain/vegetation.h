#pragma once

#include <cstdint>

#include "engine/terrain/canvas.h"
#include "engine/terrain/landscape.h"
#include "engine/terrain/materials.h"

namespace orvane::engine {

// No tree reaches higher above its ground.
inline constexpr int tallest_tree = 15;

// Trees and jungle grass. A tree near a border is grown by every chunk it reaches, each keeping its own share.
void grow_vegetation(Canvas&, const GroundMap&, const Materials&, std::uint64_t seed);

}  // namespace orvane::engine
