// Sides and parts of areas, and walks through them.
#pragma once

#include <algorithm>
#include <array>

#include "platform/space.h"

namespace orvane::engine {

// The six sides of a node, a block or a chunk, numbered as mounting sides are.
inline constexpr int side_count = 6, top_side = 0, bottom_side = 1;
inline constexpr std::array<NodePos, side_count> side_steps{
    {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

constexpr int opposite(int side) {
    return side ^ 1;
}

// The outermost layer on one side.
constexpr Area face_of(Area area, int side) {
    const NodePos step = side_steps[side];
    int NodePos::*axis = step.x != 0 ? &NodePos::x : step.y != 0 ? &NodePos::y : &NodePos::z;
    area.min.*axis = area.max.*axis = step.*axis > 0 ? area.max.*axis : area.min.*axis;
    return area;
}

// The part of `area` that lies within `bounds`; without volume if there is none.
constexpr Area clip(const Area& area, const Area& bounds) {
    return {
        {std::max(area.min.x, bounds.min.x), std::max(area.min.y, bounds.min.y), std::max(area.min.z, bounds.min.z)},
        {std::min(area.max.x, bounds.max.x), std::min(area.max.y, bounds.max.y), std::min(area.max.z, bounds.max.z)}};
}

// The area that has these two nodes at opposite corners.
constexpr Area area_between(NodePos a, NodePos b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

// With `margin` more nodes on every side.
constexpr Area widen(const Area& area, int margin) {
    return {Area::around(area.min, margin).min, Area::around(area.max, margin).max};
}

inline constexpr Area world_area = Area::around({}, world_limit);

// Calls `test` in the order of Area::index(), until it returns true.
bool any_pos(const Area area, auto test) {
    for (int z = area.min.z; z <= area.max.z; ++z) {
        for (int y = area.min.y; y <= area.max.y; ++y) {
            for (int x = area.min.x; x <= area.max.x; ++x) {
                if (test(NodePos{x, y, z})) return true;
            }
        }
    }
    return false;
}

void for_each_pos(const Area& area, auto visit) {
    any_pos(area, [&](NodePos pos) {
        visit(pos);
        return false;
    });
}

}  // namespace orvane::engine
