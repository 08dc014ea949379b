// The stages that following and fleeing share.
#pragma once

#include <optional>
#include <string_view>

#include "zelk/movement/movement_generic.h"

namespace orvane::zelk::steering {

// Above `limit`, the horizontal speed is cut to a quarter of the kind's greatest.
void checkspeed(const Mob&, double limit);

// Remembers good places, rescues a mob that has been in a bad one for long, and turns a flyer back into its band.
// Gives the base position to steer from, or nothing when the step is over: the mob is being turned back, or could not
// be rescued and has been removed with `removal_reason`.
std::optional<Vec3> keep_footing(Mob&, std::string_view removal_reason);

// Applies the acceleration, sped up, if that leads somewhere safe; failing that, lets the mob coast if that does.
// False when neither does, and nothing has been changed.
bool set_acceleration(const Mob&, Vec3 acceleration, const Speedup&, Vec3 basepos);

// Where the mob's centre is when it stands in that node.
Vec3 standing_in(const Mob&, Vec3 node);

// MovementGenerator::set_target for both.
bool set_target(Mob&, Target);

}  // namespace orvane::zelk::steering
