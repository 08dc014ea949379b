// Blows and shots. They share one cool-down: each waits its own `speed` after the last attack of either sort.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

// `dir` points from the opponent to the mob.
void face_opponent(Mob&, Vec3 dir);

// Whether either attack reaches that far. The least range of a shot does not count.
bool in_range(const Mob&, double distance);

// These two return true when they have attacked.
bool melee_attack_handler(Mob&, Object target, Seconds now, double distance);
bool distance_attack_handler(Mob&, Vec3 targetpos, Seconds now, double distance);

}  // namespace orvane::zelk::fighting
