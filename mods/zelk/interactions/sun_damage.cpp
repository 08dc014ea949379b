/*
 * Hurts a sun-sensitive mob while the light at its node equals full sunlight, and gives it back
 * its state's animation when the light is anything else. One timestamp links the two: burning
 * renews it with each hit, and cooling off clears it. A missing light value is reported and
 * changes nothing.
 */
#include "zelk/interactions/sun_damage.h"

#include "zelk/core/graphics.h"
#include "zelk/core/lifebar.h"
#include "zelk/core/sound.h"
#include "zelk/interactions/cool_down.h"
#include "zelk/interactions/death.h"

namespace orvane::zelk::fighting {
namespace {

void burn(Mob& mob, Seconds now) {
    constexpr Seconds interval = 1;
    auto& ts_last_sun_damage = mob.dynamic_data.combat->ts_last_sun_damage;
    graphics::show_burning(mob);
    // Without a timestamp the first hit lands at once; later ones wait for the interval, though
    // the burning look is renewed in every call.
    if (ts_last_sun_damage && !more_has_passed(interval, *ts_last_sun_damage, now)) return;

    ts_last_sun_damage = now;
    // A base health of 40 costs 1 + floor(40 / 15) = 3 points a hit, and one below 15 still costs
    // 1.
    mob.object.set_hp(mob.object.hp() - (1 + std::floor(mob.data.generic.base_health / 15)));
    zelk_lifebar::show_health(mob);
    sound::play(mob.zelk_rtd, mob.position(), mob.data.sound.sun_damage);
    if (mob.object.hp() <= 0) die(mob, "died by sun");
}

void cool_off(Mob& mob) {
    auto& ts_last_sun_damage = mob.dynamic_data.combat->ts_last_sun_damage;
    const std::string& animation = mob.current_state().animation;
    if (!ts_last_sun_damage || animation.empty()) return;
    graphics::set_animation(mob, animation);
    ts_last_sun_damage.reset();
}

}  // namespace

bool sun_damage_handler(Mob& mob, Seconds now) {
    if (!mob.data.combat->sun_sensitive) return false;
    const Vec3 pos = mob.position();
    const auto light = mob.zelk_rtd.map.light(to_node(pos));
    if (!light) {
        mob.zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK: Bug!!! didn't get a light value for ", printpos(pos));
    } else if (*light == sunlight) {
        burn(mob, now);
    } else {
        cool_off(mob);
    }
    return mob.removed;
}

}  // namespace orvane::zelk::fighting
