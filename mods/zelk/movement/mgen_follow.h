#pragma once

#include <string>

#include "zelk/movement/movement_gen_registry.h"
#include "zelk/utils/services.h"

namespace orvane::zelk::mgen_follow {

// "follow_mov_gen": the mob goes to its target, or back to its post, and stops within reach of it.
MovementGenerator generator();

void init_dynamic_data(Mob&, Seconds now, const PermanentData* restored);
void callback(Mob&, Seconds now);

// Where the mob is in relation to its target, as "below_no_los" and the like.
std::string identify_movement_state(const Services&, Vec3 ownpos, Vec3 targetpos);

}  // namespace orvane::zelk::mgen_follow
