#pragma once

#include "zelk/movement/movement_gen_registry.h"

namespace orvane::zelk::movement_gen {

// "probab_mov_gen": the mob wanders as its pattern says, and keeps clear of drops, walls and wrong ground.
MovementGenerator generator();

// Registers the built-in patterns.
void initialize(Runtime&);

// Refuses a name that is taken.
bool register_pattern(Runtime&, MovementPattern);

}  // namespace orvane::zelk::movement_gen
