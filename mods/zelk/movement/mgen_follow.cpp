/*
 * Brings a mob to its target, or back to its spawn point if it guards that and has no target
 * position. Each step finds the base position and the goal, and compares their distance with the
 * mob's reach. Beyond it the mob teleports if it has been away too long, and otherwise accelerates
 * towards the goal, stepping up where a block is in the way; within it the mob is brought to a
 * halt. The time it was last near, kept in the movement record, decides on the teleport, so
 * init_dynamic_data must run before the first callback.
 */
#include "zelk/movement/mgen_follow.h"

#include <algorithm>

#include "zelk/movement/steering.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::mgen_follow {
namespace {

using namespace movement_generic;

enum class Height { below, same_height, above };

Height relative_height(Vec3 ownpos, Vec3 targetpos) {
    constexpr double tolerance = 0.1;
    // With the target at y 5, a mob at 5.05 counts as level and one at 5.2 as above.
    if (ownpos.y > targetpos.y - tolerance && ownpos.y < targetpos.y + tolerance) return Height::same_height;
    return ownpos.y < targetpos.y ? Height::below : Height::above;
}

// A spawn point is where the mob's centre was, perhaps in mid-air. A walker's base can only reach the ground under it.
Vec3 post_of(const Mob& mob, Vec3 base) {
    const Vec3 spawnpoint = mob.dynamic_data.spawning.spawnpoint;
    if (mob.body().canfly) return spawnpoint;
    const NodePos node = to_node(spawnpoint);
    const int height = zelk_ground_distance(mob.zelk_rtd, node, mob.body().environment.media);
    // A ground distance of 3 from a node at y 10 gives 10 - 2 = 8, the lowest node above the
    // ground. Distances of 0 and 1 both leave the node as it is.
    const double y = node.y - std::max(height - 1, 0);
    // Within half a node the mob's own height is used, so that a small difference in level doesn't
    // count as distance from the post.
    return spawnpoint.with_y(std::abs(y - base.y) <= 0.5 ? base.y : y);
}

std::optional<Vec3> target_position(const Mob& mob, Vec3 base) {
    const MovementData& movement = mob.dynamic_data.movement;
    // A target with a position comes before the post. The warning is for a target that is set but
    // has no position; having no target at all is normal and passes quietly.
    if (const auto pos = movement.target.position()) return pos;
    if (movement.guardspawnpoint) return post_of(mob, base);
    if (movement.target.is_set()) {
        mob.zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK: ", mob.data.name,
                                      " don't have targetpos SP: ", mob.dynamic_data.spawning.spawnpoint,
                                      " TGT: ", identity(movement.target.object()));
    }
    return std::nullopt;
}

bool handleteleport(Mob& mob, Seconds now, Vec3 targetpos) {
    constexpr int max_raise = 5;
    MovementData& movement = mob.dynamic_data.movement;
    const auto& delay = mob.data.movement.teleportdelay;
    // With a delay of 10, a mob last near its target at time 100 may teleport once the time is
    // past 110.
    if (!movement.teleportsupport || !delay || now - movement.last_next_to_target <= *delay) return false;

    int raise = 0;
    while (raise < max_raise && !environment::possible_pos(mob.zelk_rtd, mob.body(), targetpos.above(raise))) {
        // The increment inside this call is what moves the loop on; without it a blocked target
        // would keep the loop running forever.
        mob.zelk_rtd.zelk_print("ZELK: teleport target within block trying above: ", raise++);
    }
    const Vec3 landing = targetpos.above(raise);
    mob.object.set_velocity({});
    mob.object.set_acceleration({});
    // A box that reaches more than half a node below the mob's centre would stick in the ground if
    // the centre were put at the landing point, so the standing position is worked out for it.
    mob.object.set_position(mob.collisionbox().y1 < -0.5 ? steering::standing_in(mob, landing) : landing);
    // Starts the delay afresh, or a mob still out of reach would teleport again in the next step.
    movement.last_next_to_target = now;
    return true;
}

// A target that is higher up, or level but out of sight, may be behind a step.
bool may_need_to_climb(const Services& zelk_rtd, Vec3 base, Vec3 targetpos) {
    const Height height = relative_height(base, targetpos);
    return height == Height::below || (height == Height::same_height && !zelk_line_of_sight(zelk_rtd, base, targetpos));
}

// Nothing else brakes a flyer's climb or dive, which would carry it far past its target and out of its medium.
void level_off(const Mob& mob, Vec3 base, Vec3 targetpos) {
    const Vec3 velocity = mob.object.velocity();
    // The product is negative when the mob moves away from the target's height: with the target 3
    // above and the mob sinking at 2, it is 3 * -2 = -6, and the vertical speed is dropped.
    if ((targetpos.y - base.y) * velocity.y < 0) mob.object.set_velocity(velocity.with_y(0));
}

void approach(Mob& mob, Vec3 base, Vec3 targetpos) {
    constexpr double step_up = 1.1;
    if (mob.body().canfly) level_off(mob, base, targetpos);
    const Vec3 acceleration = get_accel_to(targetpos, mob);
    // An acceleration that already points upwards needs no help over a step.
    if (acceleration.y <= 0) {
        const Vec3 ahead = predict_next_block(base, mob.object.velocity(), acceleration);
        if (suitability_at(mob, ahead) == Suitability::collision_jumpable &&
            may_need_to_climb(mob.zelk_rtd, base, targetpos)) {
            mob.object.set_position(mob.position().above(step_up));
            // The base must rise with the mob, since the acceleration is set from it below.
            base = base.above(step_up);
        }
    }
    if (!steering::set_acceleration(mob, acceleration, steering::following, base)) {
        // If steering turns the course down, the sideways push of an earlier step must not go on,
        // so only gravity is left.
        mob.object.set_acceleration({0, gravity_at(mob, base), 0});
    }
}

}  // namespace

void init_dynamic_data(Mob& mob, Seconds now, const PermanentData*) {
    const Movement& kind = mob.data.movement;
    // Replaces the whole record, an earlier target included. Counting the mob as near its target
    // from now on keeps it from teleporting in its first step.
    mob.dynamic_data.movement = {
        .guardspawnpoint = kind.guardspawnpoint,
        .teleportsupport = kind.teleportdelay.has_value(),
        .last_next_to_target = now,
        .max_distance = kind.max_distance,
    };
}

void callback(Mob& mob, Seconds now) {
    MovementData& movement = mob.dynamic_data.movement;
    const auto base = steering::begin_step(mob, steering::following);
    if (!base) return;
    const auto targetpos = target_position(mob, *base);
    if (!targetpos) return stand_still(mob);  // nothing else would ever slow it down

    if (zelk_calc_distance(*base, *targetpos) > movement.max_distance.value_or(1)) {
        movement.was_moving_last_step = true;
        if (!handleteleport(mob, now, *targetpos)) approach(mob, *base, *targetpos);
        return;
    }
    // Each step within reach renews the time, so the teleport delay runs from the last of them.
    movement.last_next_to_target = now;
    if (movement.was_moving_last_step) {
        mob.object.set_velocity({});
        mob.object.set_acceleration({0, gravity_at(mob, *base), 0});
    }
}

std::string identify_movement_state(const Services& zelk_rtd, Vec3 ownpos, Vec3 targetpos) {
    // The words tell where the mob is as seen from the target: a mob at y 2 with its target at 5
    // is "below".
    const Height height = relative_height(ownpos, targetpos);
    return str(height == Height::same_height ? "same_height"
               : height == Height::below     ? "below"
                                             : "above",
               zelk_line_of_sight(zelk_rtd, ownpos, targetpos) ? "_los" : "_no_los");
}

MovementGenerator generator() {
    return {.name = "follow_mov_gen",
            .init_dynamic_data = init_dynamic_data,
            .callback = callback,
            .set_target = steering::set_target};
}

}  // namespace orvane::zelk::mgen_follow
