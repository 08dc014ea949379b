#pragma once

#include "zelk/movement/mgen_probab/movement_state.h"

namespace orvane::zelk::movement_gen {

// The first stage of a wandering step: gets the mob out of water and out of solid nodes, and wears it down on wrong
// ground. A mob that cannot be saved is removed.
void fix_current_pos(Mob&, MovementState&);

}  // namespace orvane::zelk::movement_gen
