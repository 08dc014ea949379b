// A hireling who fights strangers and monsters, and then returns to its post or its patrol.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::mob_guard {

zelk::MobDefinition guard_prototype();

ModInfo mod_info();

}  // namespace orvane::mob_guard
