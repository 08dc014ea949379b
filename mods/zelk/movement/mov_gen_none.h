#pragma once

#include "zelk/movement/movement_gen_registry.h"

namespace orvane::zelk::mov_gen_none {

// "none": the mob stays where it is. A walker still falls, and a fish hovers.
MovementGenerator generator();

}  // namespace orvane::zelk::mov_gen_none
