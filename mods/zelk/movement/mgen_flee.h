#pragma once

#include "zelk/movement/movement_gen_registry.h"

namespace orvane::zelk::mgen_flee {

// "flee_mov_gen": the mob runs from its target until its state changes.
MovementGenerator generator();

}  // namespace orvane::zelk::mgen_flee
