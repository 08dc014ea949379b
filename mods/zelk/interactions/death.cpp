/*
 * Ends a mob's life along two paths: kill settles what the killer gets and then goes on to die,
 * while a direct call of die removes the mob and runs the death callbacks without handing out
 * anything.
 */
#include "zelk/interactions/death.h"

#include "zelk/core/lifebar.h"
#include "zelk/core/sound.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::zelk::fighting {
namespace {

void hand_out(const Mob& mob, const ItemStack& item, const Player& killer) {
    if (!killer) {
        mob.zelk_rtd.objects.add_item(mob.position(), item);
    } else if (killer.inventory().room_for_item("main", item)) {
        // The test is for the whole stack, and each stack is tested after the earlier ones have
        // gone in.
        killer.inventory().add_item("main", item);
    }
}

void do_on_death_callback(const Mob& mob, Object hitter) {
    for (const DeathCallback& callback : mob.zelk_rtd.on_death_callbacks) {
        callback(mob.data.name, mob.getbasepos(), hitter);
    }
}

}  // namespace

void die(Mob& mob, std::string_view reason, Object hitter) {
    spawning::remove(mob, reason);
    do_on_death_callback(mob, hitter);
}

void kill(Mob& mob, Object attacker) {
    const Generic& generic = mob.data.generic;
    zelk_lifebar::del(std::exchange(mob.lifebar, {}));
    const KillResult::Items result = generic.kill_result.draw(mob.zelk_rtd.random);
    // A true result ends the kill before the sound, the items and the removal, though the lifebar
    // is already gone and the draw already made by then.
    if (generic.on_kill_callback && generic.on_kill_callback(mob, attacker)) return;

    sound::play(mob.zelk_rtd, mob.position(), mob.data.sound.die);
    for (const ItemStack& item : result) hand_out(mob, item, attacker.as_player());
    die(mob, "killed", attacker);
}

bool register_on_death_callback(Runtime& zelk_rtd, DeathCallback callback) {
    if (!callback) return false;
    zelk_rtd.on_death_callbacks.push_back(std::move(callback));
    return true;
}

}  // namespace orvane::zelk::fighting
