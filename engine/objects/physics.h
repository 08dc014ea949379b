#pragma once

#include <vector>

#include "engine/objects/body.h"

namespace orvane::engine {

class ContentRegistry;
class VoxelMap;

// Moves boxes through the map. Nodes are grown by the moving box, which makes the mover a point and gives it the very
// same resting height each time it lands.
class Physics {
public:
    Physics(const ContentRegistry& registry, const VoxelMap& map) : registry_(registry), map_(map) {}

    // Moves a body by `way` as far as nodes let it, stops it on each blocked axis, and surveys its room.
    void move(Body&, Vec3 way, const Box& collisionbox, double stepheight);

    // How many nodes away from its position a body's moves and room may depend on the map.
    static int reach(const Box& collisionbox, double stepheight);

private:
    void advance(Body&, Vec3& way, const Bounds& shape, double stepheight);
    void gather_obstacles(const Bounds& path, const Bounds& shape);

    const ContentRegistry& registry_;
    const VoxelMap& map_;

    // Of the move in hand: where the body's position cannot be, and the region for which that list is complete.
    std::vector<Bounds> obstacles_;
    Bounds surveyed_;
};

}  // namespace orvane::engine
