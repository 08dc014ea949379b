// Big Red lurks in shadows and throws plasma balls.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_big_red {

zelk::MobDefinition big_red_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_big_red
