// The vertical half of wandering: a walker's hops, and a flyer's or swimmer's changes of level.
#pragma once

#include "zelk/movement/mgen_probab/movement_state.h"

namespace orvane::zelk::height_level_control {

// For a flyer: ends a change of level that is complete, and makes one likelier when it is outside its band.
void precheck_movement(Mob&, MovementState&, Vec3 predicted, const PositionQuality& predicted_quality);

void random_movement_handler(Mob&, MovementState&);

}  // namespace orvane::zelk::height_level_control
