/*
 * Runs one step of a mob's fight. A pending self-destruction comes first, then pursue_target gives
 * up, closes in or attacks, and its Pursuit result decides whether sunlight gets its turn in the
 * same step. The target, the clocks and the path counter sit in dynamic_data.combat, which
 * init_dynamic_data must have created before the first step.
 */
#include "zelk/interactions/fighting.h"

#include "zelk/core/mob_state.h"
#include "zelk/interactions/attacks.h"
#include "zelk/interactions/combat_target.h"
#include "zelk/interactions/self_destruct.h"
#include "zelk/interactions/sun_damage.h"

namespace orvane::zelk::fighting {
namespace {

enum class Pursuit { none, chasing, given_up, in_range };

// A mob may be made to fight anything that hits it, but keeps it up only against a player or another mob.
std::optional<Vec3> locate(Object target) {
    const bool is_opponent = target.is_player() || (target.entity<Mob>() && !target.is_removed());
    return is_opponent ? target.position() : std::nullopt;
}

Pursuit give_up(Mob& mob, Object target) {
    mob.zelk_rtd.dbg_zelk.fighting.lvl2("ZELK: ", mob.data.name, " gives up on ", get_target_name(target));
    end_fight(mob);
    return Pursuit::given_up;
}

void suit_state_to_distance(Mob& mob, Object target, double distance) {
    const State& required = identify_combat_state(mob, distance);
    // States are compared by address, so identify_combat_state has to return the very object that
    // the mob holds as its current state, not an equal copy. Without this early return the state
    // would be changed and the chase restarted on each step.
    if (&required == &mob.current_state()) return;
    mob_state::change_state(mob, &required);
    chase(mob, target);
}

// A way that was planned to the target grows stale as the target moves.
void approach(Mob& mob, Object target, Seconds dtime) {
    constexpr Seconds replanning_interval = 1.5;
    Seconds& counter = mob.dynamic_data.combat->reset_path_counter;
    // With steps of 0.5 seconds the counter is seen at 0.5, 1.0, 1.5 and 2.0, and only the last
    // exceeds the interval, so the way is planned anew every 2 seconds.
    if (counter > replanning_interval) {
        chase(mob, target);
        counter = 0;
    }
    counter += dtime;
}

void attack(Mob& mob, Object target, Vec3 targetpos, Seconds now, double distance) {
    if (melee_attack_handler(mob, target, now, distance)) return;
    if (!distance_attack_handler(mob, targetpos, now, distance)) return;
    // Reached only after a distance attack that took place. With an angryness of 0.25 about three
    // such attacks in four end the fight; an unset one counts as 1 and keeps it going.
    if (mob.zelk_rtd.random.fraction() > mob.data.combat->angryness.value_or(1)) end_fight(mob);
}

Pursuit pursue_target(Mob& mob, Seconds now, Seconds dtime) {
    if (!mob.dynamic_data.combat->target) return Pursuit::none;
    // A copy, because give_up ends the fight that holds the target and the name is still needed
    // for the log.
    const Object target = *mob.dynamic_data.combat->target;
    const auto targetpos = locate(target);
    if (!targetpos) return give_up(mob, target);

    const double distance = zelk_calc_distance(mob.position(), *targetpos);
    face_opponent(mob, zelk_get_direction(*targetpos, mob.position()));
    self_destruct_trigger(mob, distance, now);
    if (distance > aggression_radius(*mob.data.combat)) return give_up(mob, target);

    suit_state_to_distance(mob, target, distance);
    // The steps above can take the mob out of the world, and then neither a chase nor an attack
    // may follow.
    if (mob.removed) return Pursuit::given_up;
    if (!in_range(mob, distance)) {
        approach(mob, target, dtime);
        return Pursuit::chasing;
    }
    attack(mob, target, *targetpos, now, distance);
    return Pursuit::in_range;
}

}  // namespace

void init_dynamic_data(Mob& mob, Seconds now) {
    mob.dynamic_data.combat = std::make_unique<CombatData>(
        CombatData{.ts_last_sun_damage = now, .ts_last_attack = now, .ts_last_aggression_chance = now});
}

bool combat(Mob& mob, Seconds now, Seconds dtime) {
    if (self_destruct_handler(mob, now)) return false;
    const Pursuit pursuit = pursue_target(mob, now, dtime);
    if (mob.removed) return false;
    if (pursuit == Pursuit::chasing || pursuit == Pursuit::given_up) return true;  // too busy to burn
    return !sun_damage_handler(mob, now);
}

}  // namespace orvane::zelk::fighting
