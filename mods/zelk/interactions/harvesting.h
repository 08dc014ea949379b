// Catching a mob, taking its product, and its change into another kind.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::harvesting {

// The punch hook. It keeps a catch, a harvest, an early attempt at one and a punch on a protected mob to itself.
bool config_check(const Mob&);
void init_dynamic_data(Mob&, Seconds now);
bool callback(Mob&, const Punch&, Seconds now);

// The step hook: a mob that has outgrown its kind is replaced, and no later hook runs. One whose grown form cannot
// take its place goes on as it is, and tries again a while later.
bool transform(Mob&, Seconds now, Seconds dtime);

}  // namespace orvane::zelk::harvesting
