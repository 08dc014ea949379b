// Sheep seek out grass and saplings. A shorn one grows its wool back, and the lambs that a barn breeds grow up.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_sheep {

zelk::MobDefinition sheep_prototype();
zelk::MobDefinition sheep_naked_prototype();
zelk::MobDefinition lamb_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_sheep
