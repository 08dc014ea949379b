// The trader does not wander into the world: he comes with a house.
#pragma once

#include "zelk/runtime.h"

namespace orvane::mob_npc::building_spawner {

// Registers the spawn algorithm "building_spawner" and the chat command "build_house".
void initialize(zelk::Runtime&);

}  // namespace orvane::mob_npc::building_spawner
