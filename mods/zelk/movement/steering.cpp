/*
 * Holds the steps that following and fleeing have in common. A generator calls begin_step first,
 * steers from the base position it gives, and hands its acceleration to set_acceleration. The
 * mob's movement data carries the target, the last good position and the count of bad steps from
 * one step to the next. When begin_step gives nothing the mob may have been removed, so the step
 * must end there.
 */
#include "zelk/movement/steering.h"

#include "zelk/spawning/lifecycle.h"

namespace orvane::zelk::steering {
namespace {

using namespace movement_generic;

// A jump or a stumble is over sooner than this.
constexpr int tolerated_bad_steps = 10;

// A walker on a shore has a corner over water, which is no reason to move it, let alone to remove it.
bool is_over_water(const PositionQuality& quality) {
    return quality.surface_quality_center == SQ_WATER;
}

bool is_bad(const PositionQuality& quality) {
    return quality.media_quality == MQ_IN_AIR || quality.media_quality == MQ_IN_WATER ||
           quality.geometry_quality == GQ_NONE || is_over_water(quality);
}

// The remembered place is a position of the mob itself and is used as it stands. A node found
// nearby is a node's centre and has to go through standing_in. The mob's own level is tried first,
// then the one below, then the one above.
std::optional<Vec3> find_refuge(const Mob& mob, Vec3 base) {
    if (const auto known = last_good_position(mob)) return known;
    for (const Vec3 level : {base, base.below(), base.above()}) {
        const auto node = cell_around(mob, level, 1, environment::Ground::good_or_possible);
        if (node) return standing_in(mob, *node);
    }
    return std::nullopt;
}

// True while the flyer is outside its band.
bool correct_level(const Mob& mob, Grade level) {
    Vec3 acceleration = mob.object.acceleration();
    // Inside the band the vertical part is cleared, or an earlier correction would carry the flyer
    // out on the other side. Outside it, an acceleration that already points back is kept: above
    // the band -1 stays, while 0 becomes -max_accel.
    if (level == LQ_OK) acceleration.y = 0;
    if (level == LQ_ABOVE && acceleration.y >= 0) acceleration.y = -mob.data.movement.max_accel;
    if (level == LQ_BELOW && acceleration.y <= 0) acceleration.y = mob.data.movement.max_accel;
    mob.object.set_acceleration(acceleration);
    return level != LQ_OK;
}

bool next_block_ok(const Mob& mob, Vec3 basepos, Vec3 acceleration) {
    const PositionQuality ahead = quality_at(mob, predict_next_block(basepos, mob.object.velocity(), acceleration));
    return ahead.media_quality == MQ_IN_MEDIA && ahead.level_quality == LQ_OK && !is_over_water(ahead);
}

void checkspeed(const Mob& mob, double limit) {
    const Vec3 velocity = mob.object.velocity();
    const double speed = horizontal_speed(velocity);
    // With a max_speed of 2 a follower's limit is 2, so a speed of 3 is multiplied by 0.5 / 3 and
    // becomes 0.5. A fleeing mob's limit is 20, but it is cut to the same 0.5.
    if (speed > limit) mob.object.set_velocity(scale_horizontal(velocity, mob.data.movement.max_speed * 0.25 / speed));
}

std::optional<Vec3> keep_footing(Mob& mob, std::string_view removal_reason) {
    MovementData& movement = mob.dynamic_data.movement;
    Vec3 base = mob.getbasepos();
    const PositionQuality quality = quality_at(mob, base);
    if (environment::evaluate_state(quality, mob.body().canfly ? LT_GOOD_FLY_POS : LT_GOOD_POS)) {
        movement.last_pos_in_env = mob.position();
    }

    // Ten bad steps in a row are tolerated and the eleventh triggers the rescue. The count stays
    // at 11 while steps remain bad, so a mob that lands badly is moved again in the next step. One
    // step that is not bad sets it back to 0.
    movement.invalid_env_count = is_bad(quality) ? std::min(movement.invalid_env_count, tolerated_bad_steps) + 1 : 0;
    if (movement.invalid_env_count > tolerated_bad_steps) {
        const auto refuge = find_refuge(mob, base);
        if (!refuge) {
            spawning::remove(mob, removal_reason);
            return std::nullopt;
        }
        mob.object.set_position(*refuge);
        // The mob has been moved, so the old base no longer holds.
        base = mob.getbasepos();
    }

    if (mob.body().canfly && correct_level(mob, quality.level_quality)) return std::nullopt;
    return base;
}

}  // namespace

std::optional<Vec3> begin_step(Mob& mob, const Gait& gait) {
    checkspeed(mob, mob.data.movement.max_speed * gait.speed_cap);
    return keep_footing(mob, gait.removal_reason);
}

bool set_acceleration(const Mob& mob, Vec3 acceleration, const Gait& gait, Vec3 basepos) {
    const Vec3& speedup = (mob.data.movement.*gait.speedup).factors;
    // A walker's vertical acceleration is gravity, which a speedup must not multiply.
    const Vec3 factors = mob.body().canfly ? speedup : speedup.with_y(1);
    const Vec3 wanted{acceleration.x * factors.x, acceleration.y * factors.y, acceleration.z * factors.z};
    // The second choice is gravity alone, so the mob keeps its horizontal velocity. It is tried
    // only when the wanted course fails.
    for (const Vec3 choice : {wanted, Vec3{0, gravity_at(mob, basepos), 0}}) {
        if (!next_block_ok(mob, basepos, choice)) continue;
        mob.object.set_acceleration(choice);
        return true;
    }
    (mob.zelk_rtd.dbg_zelk.*gait.trace)
        .lvl1("ZELK: ", mob.data.name, ": acceleration would result in an invalid position");
    return false;
}

Vec3 standing_in(const Mob& mob, Vec3 node) {
    constexpr double just_above_floor = 0.49;
    // The floor lies 0.5 below the node's centre. For a box that starts at -1 the centre is raised
    // by 0.51, which puts the box's bottom at -0.49, just clear of the floor.
    return node.below(mob.collisionbox().y1 + just_above_floor);
}

bool set_target(Mob& mob, Target target) {
    mob.dynamic_data.movement.target = target;
    return true;
}

}  // namespace orvane::zelk::steering
