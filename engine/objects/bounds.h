/*
 * Boxes of points with both ends included, used for the free room of a body, for limits on its
 * motion and for the shapes of nodes. A box whose min exceeds its max on some axis is empty, and
 * intersecting two boxes that do not meet gives such a one.
 */
#pragma once

#include <algorithm>

#include "engine/core/areas.h"

namespace orvane::engine {

constexpr Vec3 lowest(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 highest(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The points from `min` to `max`, both included.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds between(Vec3 a, Vec3 b) { return {lowest(a, b), highest(a, b)}; }
    static constexpr Bounds of(const Box& box) { return between({box.x1, box.y1, box.z1}, {box.x2, box.y2, box.z2}); }
    static constexpr Bounds cube(double reach) { return {{-reach, -reach, -reach}, {reach, reach, reach}}; }

    // The points that belong to these nodes, but for a sliver at the upper faces.
    static constexpr Bounds of(const Area& area) {
        // Stopping just short of the upper face keeps neighbours apart: bounds around a centre at
        // 3 end at 3.499999999, and the next node's begin at 3.5.
        constexpr double almost_half = 0.5 - 1e-9;
        return {area.min.center() - Vec3{0.5, 0.5, 0.5},
                area.max.center() + Vec3{almost_half, almost_half, almost_half}};
    }

    constexpr bool contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }

    constexpr Vec3 clamp(Vec3 p) const { return lowest(highest(p, min), max); }
    constexpr Bounds within(const Bounds& other) const { return {highest(min, other.min), lowest(max, other.max)}; }
    constexpr Area nodes() const { return {to_node(min), to_node(max)}; }
};

// Its min lies above its max, so contains fails for every point, and within leaves it empty
// whatever the other box is.
inline constexpr Bounds nowhere{{1, 1, 1}, {-1, -1, -1}};
inline constexpr Bounds whole_world = Bounds::of(world_area);

}  // namespace orvane::engine
