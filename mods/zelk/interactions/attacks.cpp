/*
 * Carries out a mob's blows and shots once the caller supplies the target, the distance and the
 * time. Both handlers test the cool-down and the range first and write the shared `ts_last_attack`
 * only when all tests have passed, so a refused attack costs no waiting time. A blow lands at
 * once, while a shot only launches an entity that flies on by itself. The mob needs its `combat`
 * section and the matching dynamic data, which are used here without a test.
 */
#include "zelk/interactions/attacks.h"

#include "zelk/core/sound.h"
#include "zelk/interactions/cool_down.h"
#include "zelk/interactions/weapons.h"

namespace orvane::zelk::fighting {
namespace {

// The times shrink as the damage grows: a damage of 5 gives 1/3, 1/4 and 1/5, the same for both
// groups.
ToolCapabilities blow_of(double damage) {
    const std::vector<std::optional<Seconds>> times{1 / (damage - 2), 1 / (damage - 1), 1 / damage};
    return {.groupcaps = {{.group = "fleshy", .times = times}, {.group = "snappy", .times = times}},
            .damage_groups = {{"fleshy", damage}}};
}

Vec3 launch_velocity(const Mob& mob, const Projectile& projectile, Vec3 aim, Vec3 targetpos, double distance) {
    constexpr double horizontal_scatter = 0.05, vertical_scatter = 0.25;
    Random& random = mob.zelk_rtd.random;
    Vec3 velocity = aim * projectile.velocity;
    velocity.x += random.between(0, horizontal_scatter);
    velocity.z += random.between(0, horizontal_scatter);

    const double speed = zelk_calc_scalar_speed(velocity.x, velocity.z);
    // Without horizontal speed there is no flight time to compute, and the division below would be
    // by zero.
    if (!mob.data.combat->distance->balistic || speed == 0) return velocity;
    const double rise = targetpos.y - mob.position().above().y;
    // Replaces the vertical part of the aim by the start speed for a flight of that duration: 10
    // nodes at a horizontal speed of 5 take 2 seconds. Gravity is negated because it pulls
    // downwards, as in the acceleration that shoot() sets.
    return velocity.with_y(zelk_balistic_start_speed(rise, distance / speed, -projectile.gravity) +
                           random.between(0, vertical_scatter));
}

void shoot(const Mob& mob, Vec3 targetpos, double distance) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const Vec3 mob_pos = mob.position();
    const Vec3 aim = zelk_get_direction(mob_pos.above(), targetpos);
    sound::play(zelk_rtd, mob_pos, mob.data.sound.distance);

    const Object object = zelk_rtd.objects.add_entity(mob_pos.above() + aim, mob.data.combat->distance->attack);
    Projectile* projectile = object.entity<Projectile>();
    // The configured name may yield something other than a projectile. It is removed so that it
    // does not stay behind without speed or owner; the cool-down has already been spent.
    if (!projectile) {
        object.remove();
        return zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: unable to find entity for distance attack");
    }
    object.set_velocity(launch_velocity(mob, *projectile, aim, targetpos, distance));
    object.set_acceleration({0, -projectile->gravity, 0});
    projectile->owner = mob.object;
    sound::play(zelk_rtd, mob_pos, mob.data.sound.shoot_distance);
}

}  // namespace

void face_opponent(Mob& mob, Vec3 dir) {
    // Half a turn, either way round, points the mob back along `dir`.
    mob.object.set_yaw(zelk_calc_yaw(dir.x, dir.z) + (mob.kind.graphics.mode == GraphicsMode::model_3d ? pi : -pi));
}

bool in_range(const Mob& mob, double distance) {
    const Combat& combat = *mob.data.combat;
    return distance <= combat.melee.range || (combat.distance && distance <= combat.distance->range);
}

bool melee_attack_handler(Mob& mob, Object target, Seconds now, double distance) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const Melee& melee = mob.data.combat->melee;
    Seconds& ts_last_attack = mob.dynamic_data.combat->ts_last_attack;
    if (!has_passed(melee.speed, ts_last_attack, now) || distance > melee.range) return false;
    const auto targetpos = target.position();
    if (!targetpos || !mob.has_line_of_sight(mob.position(), *targetpos)) return false;

    ts_last_attack = now;
    sound::play(zelk_rtd, mob.position(), mob.data.sound.melee);
    // The cast drops a fraction, so a `maxdamage` of 4.7 counts as 4. The added 1 keeps a blow
    // from doing nothing.
    const double damage = 1 + zelk_rtd.random.range(0, static_cast<int>(melee.maxdamage));
    // A player loses the hit points directly; anything else is punched with the mob as the hitter.
    if (target.is_player()) {
        target.set_hp(target.hp() - damage);
    } else {
        target.punch({.hitter = mob.object, .tool = blow_of(damage)});
    }
    return true;
}

bool distance_attack_handler(Mob& mob, Vec3 targetpos, Seconds now, double distance) {
    const auto& ranged = mob.data.combat->distance;
    Seconds& ts_last_attack = mob.dynamic_data.combat->ts_last_attack;
    if (!ranged || !has_passed(ranged->speed, ts_last_attack, now)) return false;
    // The limits differ at their edges: a target at exactly `range` is shot at, one at exactly
    // `min_range` is too near.
    if (distance > ranged->range || (ranged->min_range && distance <= *ranged->min_range)) return false;

    ts_last_attack = now;
    shoot(mob, targetpos, distance);
    return true;
}

}  // namespace orvane::zelk::fighting
