#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::zelk_debug {

// Registers the chat commands that spawn, list and count mobs.
void init(Runtime&);

// The right-click hook "Show debuginfo": writes the mob's inner state to the console and marks its path.
void rightclick_callback(Mob&, const Player&);

}  // namespace orvane::zelk::zelk_debug
