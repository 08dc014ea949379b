// Sharks live in deep water, and attack every player who comes near.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::mob_shark {

zelk::KillResult::Items shark_drop(Random&);

zelk::MobDefinition shark_prototype();

ModInfo mod_info();

}  // namespace orvane::mob_shark
