// Vombies are undead that hunt in the dark and burn in the sun.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_vombie {

zelk::KillResult::Items vombie_drop(Random&);

zelk::MobDefinition vombie_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_vombie
