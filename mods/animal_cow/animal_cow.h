// Cattle graze on wide meadows. Cows give milk, and the calves that a barn breeds grow up.
#pragma once

#include "zelk/creature_mod.h"

namespace orvane::animal_cow {

zelk::KillResult::Items cattle_drop(Random&);

zelk::MobDefinition cow_prototype();
zelk::MobDefinition steer_prototype();
zelk::MobDefinition baby_calf_f_prototype();
zelk::MobDefinition baby_calf_m_prototype();

ModInfo mod_info();

}  // namespace orvane::animal_cow
