#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

// Lights the fuse once the target is near enough. Nothing puts it out while the mob is active.
void self_destruct_trigger(Mob&, double distance, Seconds now);

// True when the mob has exploded, and is gone.
bool self_destruct_handler(Mob&, Seconds now);

}  // namespace orvane::zelk::fighting
