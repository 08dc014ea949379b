// The dungeon master lives underground and throws fireballs.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_dm {

zelk::MobDefinition dm_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_dm
