// Villagers: one who wanders about, and one who stands in a house and trades.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::mob_npc {

zelk::MobDefinition npc_prototype();
zelk::MobDefinition npc_trader_prototype();

ModInfo mod_info();

}  // namespace orvane::mob_npc
