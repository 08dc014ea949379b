#pragma once

#include <optional>

#include "zelk/core/entity.h"

namespace orvane::zelk::p_mov_gen {

// "mgen_path": the mob follows one waypoint after another.
MovementGenerator generator();

inline constexpr PathLimits way_limits{.search_distance = 5, .max_jump = 1, .max_drop = 1};

// The engine's path search within those limits. Null when there is no way.
Waypoints find_way(const Services&, Vec3 from, NodePos to);

// Starts on a way whose first point is where the mob stands. Null takes the way away.
void set_path(Mob&, Waypoints);

// Starts on a way to the target: a searched one if the world allows path search, and otherwise a straight one.
// False when the target has no position.
bool set_target(Mob&, Target);

// Without a value the definition's patrol decides.
void set_cycle_path(Mob&, std::optional<bool>);

// It is called in every step that finds the mob at the end of a path that does not cycle.
void set_end_of_path_handler(Mob&, void (*handler)(Mob&));

// Horizontal. The mob must have a path.
double distance_to_next_point(const Mob&, Vec3 pos);

}  // namespace orvane::zelk::p_mov_gen
