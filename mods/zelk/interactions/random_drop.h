// Now and then a mob leaves an item lying beside it, as a hen lays an egg.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::random_drop {

// Registers "<result>_ent", which lies for half of `min_delay` and goes to the player who punches it.
void register_(Runtime&, const RandomDrop&);

// The step hook.
void init_dynamic_data(Mob&, Seconds now);
bool callback(Mob&, Seconds now, Seconds dtime);

}  // namespace orvane::zelk::random_drop
