// Gulls never land.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_gull {

zelk::MobDefinition gull_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_gull
