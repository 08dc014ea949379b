// A fish of shallow water, which is drawn to an angler's bobber where a mod provides one.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_fish_blue_white {

zelk::KillResult::Items fish_blue_white_drop(Random&);

zelk::MobDefinition fish_blue_white_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_fish_blue_white
