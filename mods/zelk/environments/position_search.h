// Finding a better place close by.
#pragma once

#include <initializer_list>
#include <optional>

#include "zelk/core/entity.h"
#include "zelk/environments/environment.h"

namespace orvane::zelk::environment {

// A node centre drawn from the square rings around `pos`, up to `radius` and without `pos` itself, that meets the first
// of the limits that any of them meets. It judges 4r(r + 1) positions.
std::optional<Vec3> get_pos_same_level(const Services&, Vec3 pos, int radius, const Body&,
                                       std::initializer_list<LimitsTable> limits_in_turn);

enum class Ground {
    good,
    good_or_possible,
    preferably_good,  // a possible one only if there is no good one
};

// The same for a place where a walker's centre has such ground, or a flyer is in its medium.
std::optional<Vec3> get_suitable_pos_same_level(const Services&, Vec3 pos, int radius, const Body&,
                                                Ground = Ground::good);

// Lifts a tall mob whose feet are in another kind of node than its centre until they rest on the first node below that
// it cannot be in, and makes that its spawn point.
void fix_base_pos(Mob&, double center_to_bottom);

// Moves a mob that reaches into a wall aside, if there is room. One that was set down or has grown up beside a wall
// would otherwise hang in it.
void step_clear_of_walls(Mob&);

}  // namespace orvane::zelk::environment
