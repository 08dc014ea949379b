#pragma once

#include <vector>

#include "engine/items/content_registry.h"
#include "platform/map.h"

namespace orvane::engine {

class VoxelMap;

// A* over the free nodes that have a walkable one below. An end that hovers counts as the ground below it, if a drop
// or a jump bridges the gap. A way that is found has at least two points, even when its ends are the same.
std::vector<NodePos> search_path(const VoxelMap&, const ContentRegistry&, NodePos from, NodePos to, const PathLimits&);

}  // namespace orvane::engine
