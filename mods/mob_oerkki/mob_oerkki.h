// The oerkki is a fast, thick-skinned brawler of the shadows.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::mob_oerkki {

zelk::MobDefinition oerkki_prototype();

ModInfo mod_info();

}  // namespace orvane::mob_oerkki
