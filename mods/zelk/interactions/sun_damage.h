#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

// Burns a sun-sensitive mob that stands in direct sunlight. True when it has died of it, and is gone.
// A model shows the animation "<its state's animation>_burning" meanwhile, or else "burning".
bool sun_damage_handler(Mob&, Seconds now);

}  // namespace orvane::zelk::fighting
