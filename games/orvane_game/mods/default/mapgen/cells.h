// The order of visits and of draws decides what a seed builds, so it is fixed here: x, then y, then z.
#pragma once

#include "platform/random.h"
#include "platform/space.h"

namespace orvane::default_ {

// With x outermost and z innermost.
void for_each_cell(const Area& area, auto visit) {
    for (int x = area.min.x; x <= area.max.x; ++x) {
        for (int y = area.min.y; y <= area.max.y; ++y) {
            for (int z = area.min.z; z <= area.max.z; ++z) visit(NodePos{x, y, z});
        }
    }
}

inline NodePos draw_cell(const Area& area, Random& random) {
    const auto [min, max] = area;
    return {random.range(min.x, max.x), random.range(min.y, max.y), random.range(min.z, max.z)};
}

}  // namespace orvane::default_
