// The creeper comes at night, and blows itself up beside whoever it finds.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_creeper {

zelk::MobDefinition creeper_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_creeper
