#pragma once

#include <string_view>

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

// Removes the mob and tells the on-death callbacks. A death by sunlight or by its own blast has no hitter.
void die(Mob&, std::string_view reason, Object hitter = {});

// Death by a punch. The kill result goes to a player as far as it fits, and to the ground for any other killer.
// The kind's on_kill_callback may take it all over, and the mob then stays.
void kill(Mob&, Object attacker);

// Refuses an empty function.
bool register_on_death_callback(Runtime&, DeathCallback);

}  // namespace orvane::zelk::fighting
