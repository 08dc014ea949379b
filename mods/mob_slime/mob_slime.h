// Slimes bounce through deep caves. A killed one splits into two of the next smaller size.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::mob_slime {

zelk::MobDefinition slime_L_prototype();
zelk::MobDefinition slime_M_prototype();
zelk::MobDefinition slime_S_prototype();

ModInfo mod_info();

}  // namespace orvane::mob_slime
