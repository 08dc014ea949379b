// What a mob does when it is hit. In all of these `dir` is the unit vector from the attacker to the mob.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

// The punch hook "punching". The engine has taken the damage off already. It never keeps a punch from later hooks.
bool hit(Mob&, const Punch&, Seconds now);

// Half a node, if the mob fits there.
void push_back(Mob&, Vec3 dir);

// Ends any fight, and flees in the state "flee". A kind without it gets a shove into "walking".
void run_away(Mob&, Vec3 dir, Object enemy);

}  // namespace orvane::zelk::fighting
