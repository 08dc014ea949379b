/*
 * Drives a mob away from its target. Each step takes the base position from the shared steering
 * code, and if the mob isn't already gaining distance, it tries a few headings away from the
 * threat and takes the first whose next block is passable, with a jump if need be. The generator
 * hands these functions to the movement code, and the target itself is set through steering.
 */
#include "zelk/movement/mgen_flee.h"

#include "zelk/movement/steering.h"

namespace orvane::zelk::mgen_flee {
namespace {

using namespace movement_generic;

constexpr double jump_speed = 5;

struct Escape {
    Vec3 acceleration;
    bool jump = false;
};

bool is_passable(const Mob& mob, Vec3 pos) {
    const PositionQuality quality = quality_at(mob, pos);
    // The block must lie in the mob's own medium, and even its worst surface must rank above
    // water.
    return quality.media_quality == MQ_IN_MEDIA && quality.surface_quality_min > SQ_WATER;
}

// Tests the heading that is turned by `rotation` from straight away.
std::optional<Escape> calc_accel(const Mob& mob, Vec3 threat, Vec3 base, double rotation, Vec3 velocity) {
    // The direction runs from the threat to the mob, so a rotation of 0 leads straight away from
    // it.
    const double heading = zelk_calc_direction(threat, base).xz + rotation;
    const Vec3 acceleration =
        zelk_calc_vector_components(heading, mob.data.movement.max_speed).with_y(gravity_at(mob, base));
    const Vec3 ahead = predict_next_block(base, velocity, acceleration);
    if (is_passable(mob, ahead)) return Escape{acceleration};
    // The block ahead is blocked but the one above it is free, so a jump can take the mob up
    // there.
    if (is_passable(mob, ahead.above())) return Escape{acceleration, true};
    return std::nullopt;
}

void run_from(const Mob& mob, Vec3 threat, Vec3 base) {
    const Vec3 velocity = mob.object.velocity();
    const Vec3 ahead = predict_next_block(base, velocity, mob.object.acceleration());
    // If the present course already leads farther from the threat, it is kept and no new heading
    // is sought.
    if (zelk_calc_distance(threat, ahead) > zelk_calc_distance(threat, base)) return;

    // Tries straight away first, then 22.5 degrees to either side, then 45, so the smallest
    // passable turn wins. If none will do, the acceleration stays as it was.
    for (const double rotation : {0.0, pi / 8, -pi / 8, pi / 4, -pi / 4}) {
        const auto escape = calc_accel(mob, threat, base, rotation, velocity);
        if (!escape) continue;
        steering::set_acceleration(mob, escape->acceleration, steering::fleeing, base);
        if (escape->jump) mob.object.set_velocity(velocity.with_y(jump_speed));
        return;
    }
}

void init_dynamic_data(Mob& mob, Seconds, const PermanentData*) {
    mob.dynamic_data.movement = {};
}

void callback(Mob& mob, Seconds) {
    const Target& target = mob.dynamic_data.movement.target;
    const auto base = steering::begin_step(mob, steering::fleeing);
    if (!base || !target.is_set()) return;

    if (const auto threat = target.position()) {
        run_from(mob, *threat, *base);
    } else {
        mob.zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK: flee ", mob.data.name,
                                      " don't have targetpos  TGT: ", identity(target.object()));
    }
}

}  // namespace

MovementGenerator generator() {
    return {.name = "flee_mov_gen",
            .init_dynamic_data = init_dynamic_data,
            .callback = callback,
            .set_target = steering::set_target};
}

}  // namespace orvane::zelk::mgen_flee
