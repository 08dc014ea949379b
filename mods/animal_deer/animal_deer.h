// Deer live in forests, and run from whatever holds their attention.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_deer {

zelk::KillResult::Items deer_m_drop(Random&);
zelk::KillResult::Items deer_f_drop(Random&);

void deer_watch_callback(zelk::Mob&, Object target);

zelk::MobDefinition deer_m_prototype();
zelk::MobDefinition deer_f_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_deer
