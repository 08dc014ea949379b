// Rats scurry about in forests and shadows.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_rat {

zelk::MobDefinition rat_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_rat
