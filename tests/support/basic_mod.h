#pragma once

#include "platform/mod.h"

namespace orvane::test {

// Just enough content for a world without the game, all named "basic:…":
//   solid        stone (cracky 3), dirt, grass (drops dirt), sand and gravel (they fall), desert_sand, desert_stone,
//                tree, jungletree, slab (the lower half of a node), chest (a list "main" of 8 slots)
//   light passes glass (direct sun too), leaves, jungleleaves, water, lava (shines, 4 damage a second)
//   not walkable water, lava, torch (shines at 13), plant (attached)
//   items        stick, pick (digs cracky nodes, 10 uses), sword (4 damage); the hand digs all but stone, 1 damage
// The terrain's "mapgen_…" aliases point to these.
ModInfo basic_mod();

}  // namespace orvane::test
