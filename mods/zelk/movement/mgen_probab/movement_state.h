#pragma once

#include <optional>

#include "zelk/movement/movement_generic.h"

namespace orvane::zelk {

// Turns a chance in each second into one in each step.
inline constexpr double PER_SECOND_CORRECTION_FACTOR = Mob::step_interval;

// What the stages of one wandering step share. The first stage to decide on an acceleration has the last word;
// changes of velocity go to the object at once.
struct MovementState {
    const MovementPattern& pattern;
    Seconds now = 0;
    Vec3 centerpos;
    Vec3 basepos;
    double default_y_accel = 0;
    Vec3 current_velocity;
    Vec3 current_acceleration;
    double override_height_change_chance = 0;  // grows with a flyer's distance from its band
    bool force_change = false;                 // asks for a random new heading
    bool changed = false;
    Vec3 accel_to_set;
    std::optional<PositionQuality> current_quality;  // of `basepos`, once it is needed

    void decide(Vec3 acceleration) {
        accel_to_set = acceleration;
        changed = true;
    }

    void decide_horizontal(Vec3 acceleration) { decide(acceleration.with_y(current_acceleration.y)); }
};

}  // namespace orvane::zelk
