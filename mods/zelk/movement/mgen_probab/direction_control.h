// The horizontal half of wandering.
#pragma once

#include "zelk/movement/mgen_probab/movement_state.h"

namespace orvane::zelk::direction_control {

// Steers away from a drop, a wall or wrong ground at the position that the mob is heading for.
void precheck_movement(const Mob&, MovementState&, Vec3 predicted, const PositionQuality& predicted_quality);

// Takes a new heading, by chance or because an earlier stage has asked for one.
void random_movement_handler(const Mob&, MovementState&);

}  // namespace orvane::zelk::direction_control
