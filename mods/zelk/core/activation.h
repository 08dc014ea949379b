#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk {

// Turns a pending mob into an active one, from the permanent data that it holds, or removes it if it cannot live where
// it stands. It stays pending while the step quota is spent.
void activate_handler(Mob&);

// Records who put a new mob into the world: at once, or when its activation completes.
void record_placement(Mob&, Placement);

// Lets an active mob go on where its predecessor left off, as far as its own kind allows.
void inherit(Mob&, Inheritance);

}  // namespace orvane::zelk
