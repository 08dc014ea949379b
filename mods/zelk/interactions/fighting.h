// The step hook "combat": it carries on a fight that attention or a punch has started.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

void init_dynamic_data(Mob&, Seconds now);

// Returns false once the mob has left the world, so that later hooks skip it.
bool combat(Mob&, Seconds now, Seconds dtime);

}  // namespace orvane::zelk::fighting
