/*
 * Picks a mob's opponent and moves the mob into a fight and out of it again. get_target() only
 * searches, while set_target() decides whether a fight begins, changes its target or ends. On
 * entry switch_to_combat_state() puts the current state and the movement and hunger records into a
 * backup, locks the mob, changes its state and sends it after the target. end_fight() takes that
 * backup out again and restores it, provided that the old state can still be entered.
 */
#include "zelk/interactions/combat_target.h"

#include <algorithm>
#include <limits>

#include "zelk/core/mob_state.h"
#include "zelk/interactions/attention.h"

namespace orvane::zelk::fighting {
namespace {

// A mob that never starts a fight is not hostile. Among the others the factions decide if they are
// available; otherwise only mobs of the same spawner leave each other alone.
bool is_hostile_mob(const Mob& mob, Object object) {
    const Mob* other = active_mob(object);
    if (!other || other == &mob || !other->data.combat || !other->data.combat->starts_attack) return false;
    if (mob.zelk_rtd.factions_available) return attention::is_enemy(mob, object);
    return other->dynamic_data.spawning.spawner != mob.dynamic_data.spawning.spawner;
}

bool is_prey(const Mob& mob, Object object) {
    if (object.is_player()) return !mob.is_owned_by(object);
    return mob.data.combat->attack_hostile_mobs && is_hostile_mob(mob, object);
}

Object nearest_prey_in_sight(const Mob& mob, std::span<const Object> objects, double radius) {
    const Vec3 mob_pos = mob.position();
    Object nearest;
    double least_distance = std::numeric_limits<double>::infinity();
    for (const Object object : objects) {
        const auto pos = object.position();
        if (!pos) continue;
        const double distance = zelk_calc_distance(mob_pos, *pos);
        // The tests run from cheap to dear: the line of sight is checked only for prey that is
        // nearer than the best found so far.
        if (distance > radius || distance >= least_distance || !is_prey(mob, object)) continue;
        if (!mob.has_line_of_sight(mob_pos.above(), pos->above())) continue;
        nearest = object;
        least_distance = distance;
    }
    return nearest;
}

void put_back(DynamicData& dynamic, MovementBackup backup) {
    dynamic.movement = backup.movement;
    dynamic.p_movement = std::move(backup.p_movement);
    dynamic.hunger = std::move(backup.hunger);
    // The object that the mob was after may have vanished during the fight, and a target without a
    // position is cleared.
    if (!dynamic.movement.target.position()) dynamic.movement.target = {};
}

void restore_previous_state(Mob& mob, MovementBackup backup) {
    mob_state::change_state(mob, backup.current_state);
    // The change of state can remove the mob, and then nothing more of it may be touched.
    if (mob.removed) return;
    // change_state() may have settled on another state than the one asked for, so the outcome is
    // compared before the old records go back.
    if (&mob.current_state() == backup.current_state) {
        put_back(mob.dynamic_data, std::move(backup));
    } else {
        // The old state's precondition has failed, and its records mean nothing to the one that stands in.
        mob.dynamic_data.current_movement_gen->init_dynamic_data(mob, mob.zelk_rtd.zelk_get_current_time(), nullptr);
    }
    // What a player has ordered holds until they end it.
    mob_state::lock(mob, mob.current_state().state_mode == StateMode::user_def || mob.dynamic_data.patrol_state_before);
}

}  // namespace

// A melee range of 2 gives 10. A shot that reaches 15 raises this to 15, one that reaches 8 leaves
// it at 10.
double aggression_radius(const Combat& combat) {
    return std::max(combat.melee.range * ZELK_AGRESSION_FACTOR, combat.distance ? combat.distance->range : 0);
}

Object get_target(const Mob& mob) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const auto& combat = mob.data.combat;
    // A melee range of 0 or less turns the search off, even for a kind that can shoot.
    if (!combat || combat->melee.range <= 0) return {};
    const double radius = aggression_radius(*combat);

    // Every player draws attention, so only a hunter of mobs has to search its surroundings.
    if (!combat->attack_hostile_mobs) return nearest_prey_in_sight(mob, zelk_rtd.draws_attention, radius);
    return nearest_prey_in_sight(mob, zelk_rtd.objects.inside_radius(mob.position(), radius), radius);
}

bool is_valid_target(Object target) {
    return target == Object() || target.exists();
}

std::string get_target_name(Object target) {
    if (target == Object()) return "invalid";
    if (target.is_player()) return std::string(target.player_name());
    const Mob* mob = target.entity<Mob>();
    return mob ? str("MOB: ", mob->data.name) : "unknown";
}

void set_target(Mob& mob, Object target) {
    CombatData* fight = mob.dynamic_data.combat.get();
    if (!fight || !is_valid_target(target) || target == mob.object) return;
    if (!target) return end_fight(mob);
    if (!fight->target) return switch_to_combat_state(mob, target);
    // Only the target changes here. The backup still holds what the mob did before the fight and
    // must not be taken anew.
    fight->target = target;
    chase(mob, target);
}

void switch_to_combat_state(Mob& mob, Object target) {
    const auto targetpos = target.position();
    // A target without a position is turned down before anything about the mob has changed.
    if (!targetpos) return;
    // A second entry would overwrite the backup with the combat state, and what the mob did before
    // would be lost.
    zelk_assert_backtrace(mob.current_state().state_mode != StateMode::combat, "only a fight enters a combat state");

    DynamicData& dynamic = mob.dynamic_data;
    dynamic.combat->target = target;
    // Taken before the state changes, as it records the current one. The exchange leaves the fight
    // with fresh movement data.
    dynamic.combat->movement_backup = MovementBackup{
        .current_state = &mob.current_state(),
        .movement = std::exchange(dynamic.movement, {}),
        .p_movement = std::move(dynamic.p_movement),
        .hunger = std::move(dynamic.hunger),
    };
    mob_state::lock(mob, true);
    mob_state::change_state(mob, &identify_combat_state(mob, zelk_calc_distance(mob.position(), *targetpos)));
    // Follows the change of state, so that the target goes to the generator that is current in the
    // combat state.
    chase(mob, target);
}

void end_fight(Mob& mob) {
    CombatData* fight = mob.dynamic_data.combat.get();
    if (!fight) return;
    fight->target.reset();
    // The backup is taken out before it is restored, so a further call during the change of state
    // finds nothing to restore.
    if (auto backup = std::exchange(fight->movement_backup, {})) restore_previous_state(mob, std::move(*backup));
}

// With a melee range of 2 and shots from 4 to 15, a distance of 1 gives melee, 10 gives distance,
// and 3 gives the general state. The limits themselves belong to neither attack, so 2 and 15 also
// give the general state.
const State& identify_combat_state(const Mob& mob, double distance) {
    const Combat& combat = *mob.data.combat;
    const CombatStates& states = mob.kind.combat_states;
    const auto& ranged = combat.distance;
    if (distance < combat.melee.range && states.melee) return *states.melee;
    if (ranged && distance < ranged->range && (!ranged->min_range || distance > *ranged->min_range) &&
        states.distance) {
        return *states.distance;
    }
    return *states.other;
}

// The first two may be null, which identify_combat_state() tests for. `other` is the address of a
// reference and needs no such test.
CombatStates find_combat_states(const MobDefinition& definition) {
    return {
        .melee = mob_state::get_state_by_name(definition, "combat_melee"),
        .distance = mob_state::get_state_by_name(definition, "combat_distance"),
        .other = &mob_state::state_or_default(definition, "combat"),
    };
}

// The two flags are not reset after the fight; put_back() replaces the whole movement record and
// so brings back the earlier values.
void chase(Mob& mob, Object target) {
    DynamicData& dynamic = mob.dynamic_data;
    dynamic.movement.teleportsupport = false;
    dynamic.movement.guardspawnpoint = false;
    dynamic.current_movement_gen->set_target(mob, target);
}

}  // namespace orvane::zelk::fighting
