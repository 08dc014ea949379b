// The generators steer by setting an acceleration, and judge a course by where it leads.
#pragma once

#include "zelk/core/entity.h"
#include "zelk/environments/environment.h"
#include "zelk/environments/position_search.h"

namespace orvane::zelk::movement_generic {

inline double gravity_at(const Mob& mob, Vec3 pos) {
    return environment::get_default_gravity(mob.zelk_rtd, pos, mob.body());
}

inline PositionQuality quality_at(const Mob& mob, Vec3 pos) {
    return environment::pos_quality(mob.zelk_rtd, pos, mob.body());
}

inline Suitability suitability_at(const Mob& mob, Vec3 pos) {
    return environment::pos_is_ok(mob.zelk_rtd, pos, mob.body());
}

inline double horizontal_speed(Vec3 velocity) {
    return zelk_calc_scalar_speed(velocity.x, velocity.z);
}

// The same heading and vertical speed, with the horizontal speed multiplied.
inline Vec3 scale_horizontal(Vec3 velocity, double factor) {
    return (velocity * factor).with_y(velocity.y);
}

// A node centre on the level of `pos`, within `radius` rings around it, where the mob would be safe.
inline std::optional<Vec3> cell_around(const Mob& mob, Vec3 pos, int radius = 1,
                                       environment::Ground ground = environment::Ground::good) {
    return environment::get_suitable_pos_same_level(mob.zelk_rtd, pos, radius, mob.body(), ground);
}

// Ends the mob's own motion and leaves it to gravity, of which there is none for a flyer in its medium.
void stand_still(const Mob&);

// The last place that was found good, unless it has been built on or flooded since.
std::optional<Vec3> last_good_position(const Mob&);

// Of random strength within the kind's range: straight at the target for a flyer in its medium, and otherwise
// horizontal with gravity added.
Vec3 get_accel_to(Vec3 target, const Mob&);

// Where the motion leads in that time, at the same height and heedless of collisions.
inline Vec3 calc_new_pos(Vec3 pos, Vec3 acceleration, Seconds time, Vec3 velocity) {
    return (pos + velocity * time + acceleration * (time * time / 2)).with_y(pos.y);
}

// As far as the motion leads within two seconds and within one node.
Vec3 predict_next_block(Vec3 pos, Vec3 velocity, Vec3 acceleration);

// Where it is when a corner of its box first reaches another node, or after two seconds.
Vec3 predict_enter_next_block(const Mob&, Vec3 pos, Vec3 velocity, Vec3 acceleration);

}  // namespace orvane::zelk::movement_generic
