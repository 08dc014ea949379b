// The stages that following and fleeing share.
#pragma once

#include <optional>
#include <string_view>

#include "zelk/movement/movement_generic.h"

namespace orvane::zelk::steering {

// What sets following and fleeing apart in the stages that they share.
struct Gait {
    double speed_cap;            // in multiples of the kind's greatest speed
    Speedup Movement::*speedup;  // the kind's factors on the acceleration
    std::string_view removal_reason;
    TraceChannel TraceChannels::*trace;
};

inline constexpr Gait following{.speed_cap = 1,
                                .speedup = &Movement::follow_speedup,
                                .removal_reason = "mgen_follow poscheck",
                                .trace = &TraceChannels::fmovement};
inline constexpr Gait fleeing{.speed_cap = 10,
                              .speedup = &Movement::flee_speedup,
                              .removal_reason = "mgen_flee poscheck",
                              .trace = &TraceChannels::flmovement};

// The first stages of a step. Above its cap the horizontal speed is cut to a quarter of the kind's greatest. Then it
// remembers good places, rescues a mob that has been in a bad one for long, and turns a flyer back into its band.
// Gives the base position to steer from, or nothing when the step is over: the mob is being turned back, or could not
// be rescued and has been removed.
std::optional<Vec3> begin_step(Mob&, const Gait&);

// Applies the acceleration, sped up, if that leads somewhere safe; failing that, lets the mob coast if that does.
// False when neither does, and nothing has been changed.
bool set_acceleration(const Mob&, Vec3 acceleration, const Gait&, Vec3 basepos);

// Where the mob's centre is when it stands in that node.
Vec3 standing_in(const Mob&, Vec3 node);

// MovementGenerator::set_target for both.
bool set_target(Mob&, Target);

}  // namespace orvane::zelk::steering
