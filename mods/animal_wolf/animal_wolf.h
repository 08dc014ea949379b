// Wolves guard the place where they appeared. One that is netted is tame, and follows whoever sets it down.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_wolf {

zelk::MobDefinition wolf_prototype();
zelk::MobDefinition tamed_wolf_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_wolf
