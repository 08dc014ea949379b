// A hireling who holds the spot where it was set down, and shoots at strangers and monsters.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::mob_archer {

zelk::MobDefinition archer_prototype();

ModInfo mod_info();

}  // namespace orvane::mob_archer
