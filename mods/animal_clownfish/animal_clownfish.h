// Clownfish swim in open water.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_clownfish {

zelk::KillResult::Items clownfish_drop(Random&);

zelk::MobDefinition clownfish_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_clownfish
