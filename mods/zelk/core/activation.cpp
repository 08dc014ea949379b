/*
 * Brings a loaded or newly added mob to life, and passes the data of a replaced mob on to its
 * heir. activate_handler() reads the saved data, refuses a mob that overlaps others or stands in
 * the wrong medium, and otherwise lets come_alive() set up data, hooks, state and surroundings in
 * a fixed order. Until that is done the mob is pending, and a placement that arrives meanwhile is
 * stored in it and applied afterwards. inherit() lays the old mob's records over the heir's, and
 * carries on its activity if both are in the same state with the same generator.
 */
#include "zelk/core/activation.h"

#include <algorithm>

#include "zelk/core/graphics.h"
#include "zelk/core/lifebar.h"
#include "zelk/core/mob_state.h"
#include "zelk/core/permanent_data.h"
#include "zelk/environments/position_search.h"
#include "zelk/interactions/factions.h"
#include "zelk/movement/movement_generic.h"
#include "zelk/spawning/lifecycle.h"
#include "zelk/spawning/population.h"

namespace orvane::zelk {
namespace {

// Spawners and lifebars may share a mob's place. An object without an entity type counts as taking
// up room.
bool takes_up_room(Object object) {
    const EntityDef* def = object.entity_def();
    return !def || (def->groups["zelk_spawner"] == 0 && def->name != zelk_lifebar::entity_name);
}

bool stands_alone(Mob& mob, const PermanentData& saved) {
    constexpr double overlap_radius = 0.25;
    // The search also finds the mob itself, so a lone mob counts 1 and passes. An heir may count 2
    // while its predecessor is still there, and a third object makes it fail.
    const int limit = mob.replaced == Predecessor::none ? 1 : 2;  // itself, and the one it replaces
    const Vec3 pos = mob.position();
    if (std::ranges::count_if(mob.zelk_rtd.objects.inside_radius(pos, overlap_radius), takes_up_room) <= limit) {
        return true;
    }
    // The spawner is taken from the saved data, because nothing has been restored into the mob
    // yet.
    mob.zelk_rtd.zelk_bug_warning(
        LOGLEVEL_WARNING, "ZELK: trying to activate mob \"", mob.data.name, " at ", printpos(pos), " (",
        identity(mob.object), ")\" within something else! originaly spawned by: ", saved.spawner.value_or("unknown"),
        " --> removing");
    return false;
}

bool stands_in_medium(const Mob& mob) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const ContentId node = zelk_rtd.map.content(to_node(mob.position()));
    if (mob.body().environment.media.contains(node)) return true;
    zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: trying to activate mob ", mob.data.name, " at invalid position");
    zelk_rtd.log(LOGLEVEL_WARNING, "\tActivation at: ", printpos(mob.position()), " ",
                 zelk_rtd.registry.content_name(node), " --> removing");
    return false;
}

void init_step_and_punch_hooks(Mob& mob, Seconds now) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    // The limit leads to a warning and nothing more; all hooks are still offered to the mob.
    if (zelk_rtd.on_step_callbacks.size() > plausible_step_hooks) {
        zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK BUG!!!: ", zelk_rtd.on_step_callbacks.size(),
                                  " incredible high number of onstep callbacks registred!");
    }
    mob.on_step_hooks = zelk_rtd.on_step_callbacks.enable_for(mob, now);
    mob.on_punch_hooks = zelk_rtd.on_punch_callbacks.enable_for(mob, now);
}

// Last at activation, and again once the mob knows its owner, because these checks look at what has been restored.
void choose_rightclick_hooks(Mob& mob, Seconds now) {
    mob.on_rightclick_hooks = mob.zelk_rtd.on_rightclick_callbacks.enable_for(mob, now);
}

void restore_origin(Mob& mob, const PermanentData& saved) {
    SpawningData& spawning = mob.dynamic_data.spawning;
    // A spawn point of zero stands for none saved, and the rounded present position takes its
    // place.
    spawning.spawnpoint = zelk_pos_is_zero(saved.spawnpoint) ? zelk_round_pos(mob.position()) : saved.spawnpoint;
    spawning.player_spawned = saved.playerspawned;
    // Without a saved time, the value already in the spawning data stays.
    if (saved.original_spawntime != PermanentData::never_saved) spawning.original_spawntime = saved.original_spawntime;
    if (saved.spawner) mob.zelk_rtd.log(LOGLEVEL_INFO, "ZELK: setting spawner to: ", *saved.spawner);
    spawning.spawner = saved.spawner;
    mob.dynamic_data.custom_persistent = saved.custom_persistent;
}

const State& state_to_resume(Mob& mob, const PermanentData& saved) {
    const State& fallback = mob_state::default_state(mob.data);
    // The fallback also serves for a name that the kind no longer has, a combat state, a state
    // without a known generator and one that may_enter() refuses.
    if (!saved.state) return fallback;
    mob.zelk_rtd.log(LOGLEVEL_INFO, "ZELK: setting current state to: ", *saved.state);
    const State* state = mob_state::get_state_by_name(mob.data, *saved.state);
    // A state whose generator is unknown can be entered, keeping the generator before it, but not started from.
    const bool resumable = state && state->state_mode != StateMode::combat && mob_state::generator_of(mob, *state);
    return resumable && mob_state::may_enter(mob, *state) ? *state : fallback;
}

void resume_state(Mob& mob, Seconds now, const PermanentData& saved) {
    const State& state = state_to_resume(mob, saved);
    // The pointer leads into the kind's own definition, so it is valid as long as the kind is.
    mob.dynamic_data.state.current = &state;
    mob_state::lock(mob, state.state_mode == StateMode::user_def);
    // A state that names no animation borrows that of the default state.
    graphics::set_animation(mob, (state.animation.empty() ? mob_state::default_state(mob.data) : state).animation);

    // The engine does not store accelerations, and not every generator sets one at its first step.
    mob.object.set_acceleration({0, movement_generic::gravity_at(mob, mob.position()), 0});

    const MovementGenerator* generator = mob_state::generator_of(mob, state);
    // make_kind() has checked the default state's generator, and state_to_resume() that of any
    // other state, so both ways here should yield one.
    zelk_assert_backtrace(generator != nullptr, "a state must name a registered movement generator");
    mob.dynamic_data.current_movement_gen = generator;
    generator->init_dynamic_data(mob, now, &saved);
    // The handler comes last, so that it finds the state and the generator in place.
    if (state.HANDLER_enter_state) state.HANDLER_enter_state(mob);
}

void come_alive(Mob& mob, const PermanentData& saved) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    const Generic& generic = mob.data.generic;
    const Seconds now = zelk_rtd.zelk_get_current_time();

    // The fresh spawning data must exist before restore_origin() writes the saved values over it.
    spawning::init_dynamic_data(mob, now);
    init_step_and_punch_hooks(mob, now);
    restore_origin(mob, saved);
    resume_state(mob, now, saved);
    if (!generic.armor_groups.empty()) mob.object.set_armor_groups(generic.armor_groups);
    zelk_factions::setupentity(mob, saved.factions);
    // The negated lower edge is the height of the position above the mob's underside: 0.4 for a
    // box that starts at -0.4.
    environment::fix_base_pos(mob, -mob.collisionbox().y1);
    environment::step_clear_of_walls(mob);
    if (generic.custom_on_activate_handler) generic.custom_on_activate_handler(mob);
    // The custom handler may have removed the mob. It must then get no lifebar and must not be
    // marked as initialized.
    if (mob.removed) return;

    choose_rightclick_hooks(mob, now);
    if (zelk_rtd.switches.zelk_lifebar) mob.lifebar = zelk_lifebar::add(mob);
    zelk_lifebar::show_health(mob);
    mob.dynamic_data.initialized = true;
    // Swapping with an empty string gives the buffer back, where clear() would usually keep it for
    // the mob's whole life.
    std::string().swap(mob.dynamic_data.last_static_data);
}

void apply_what_waited(Mob& mob) {
    // Moving the pointer out empties the field, so the inheritance can't be applied twice. It goes
    // before the placement, because inherit() replaces all the spawning data and would overwrite
    // the player and spawner that the placement sets.
    if (const auto inheritance = std::move(mob.dyndata_delayed)) {
        mob.zelk_rtd.log(
            LOGLEVEL_ERROR,
            "ZELK: delayed activation for replacement mob.This shouldn't happen at all but if we can fix it");
        inherit(mob, std::move(*inheritance));
    }
    if (const auto placement = std::move(mob.dynamic_data.delayed_placement)) {
        record_placement(mob, std::move(*placement));
    }
}

// A record passes to the heir only if the heir's own hooks have made one.
void take_over(auto& own, auto& inherited) {
    if (own && inherited) own = std::move(inherited);
}

void inherit_activity(Mob& mob, DynamicData& old) {
    // The old pointers lead into another kind's definition. The state is looked up by name in the
    // heir's own, and the default state stands in if there is none of that name.
    const auto own_version = [&](const State* state) {
        return state ? &mob_state::state_or_default(mob.data, state->name) : nullptr;
    };
    DynamicData& own = mob.dynamic_data;
    own.state.time_to_next_change = old.state.time_to_next_change;
    own.patrol_state_before = own_version(old.patrol_state_before);
    // The pattern belongs to the heir's kind, so it is put back after the rest of the movement
    // data has been copied over it.
    const MovementPattern* own_pattern = own.movement.mpattern;
    own.movement = old.movement;
    own.movement.mpattern = own_pattern;
    take_over(own.p_movement, old.p_movement);
    take_over(own.hunger, old.hunger);
    take_over(own.combat, old.combat);
    // An heir that has taken over a patrol state to return to must stay locked, even if its own
    // state didn't lock it.
    own.state.locked = own.state.locked || own.patrol_state_before;
}

}  // namespace

void activate_handler(Mob& mob) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    const Milliseconds start = zelk_rtd.tracing.zelk_get_time_ms();
    // Returning before anything is changed leaves the saved data in the mob, so that activation
    // can be tried again.
    if (zelk_rtd.zelk_step_quota.is_exceeded()) return;

    const PermanentData saved =
        zelk_deserialize_permanent_entity_data(zelk_rtd.host, mob.dynamic_data.last_static_data);
    // The medium is checked only for a mob that stands alone, so a refused mob is reported for one
    // reason.
    if (stands_alone(mob, saved) && stands_in_medium(mob)) {
        come_alive(mob, saved);
        // come_alive() may end with the mob removed, and nothing may be applied to it then.
        if (mob.is_active()) apply_what_waited(mob);
    } else {
        spawning::remove_uninitialized(mob, saved);
    }
    // The time is charged whether the mob came alive or was removed.
    zelk_rtd.zelk_step_quota.consume(start);
}

void record_placement(Mob& mob, Placement placement) {
    // A pending mob would lose the values, since restore_origin() writes the saved ones over them.
    // They wait in the mob until apply_what_waited() calls this again.
    if (mob.is_pending()) {
        mob.dynamic_data.delayed_placement = std::make_unique<Placement>(std::move(placement));
        return;
    }
    mob.dynamic_data.spawning.player_spawned = placement.player_spawned;
    mob.dynamic_data.spawning.spawner = std::move(placement.spawner);
    // The callback may remove the mob, which is why its activity is tested again before the hooks
    // are chosen.
    if (placement.callback) placement.callback(mob);
    // An owner may be offered what nobody was at activation, such as the mob's factions.
    if (mob.is_active()) choose_rightclick_hooks(mob, mob.zelk_rtd.zelk_get_current_time());
}

void inherit(Mob& mob, Inheritance inheritance) {
    DynamicData& own = mob.dynamic_data;
    DynamicData& old = inheritance.data;
    // Density goes with the heir's kind, so it is put into the old record before that record
    // replaces the heir's. The rest, such as spawn point and spawner, comes from the predecessor.
    old.spawning.density = own.spawning.density;
    own.spawning = std::move(old.spawning);
    own.good_surface = old.good_surface;
    take_over(own.attention, old.attention);
    take_over(own.harvesting, old.harvesting);
    take_over(own.random_drop, old.random_drop);
    take_over(own.sound, old.sound);
    // A fight ends with the mob that was in it.
    const bool was_fighting = old.combat && old.combat->target;
    // Timers and movement data have a meaning only for the state and the generator that made them.
    // If either differs, the heir keeps what its own activation set up.
    if (!was_fighting && mob.current_state().name == old.state.current->name &&
        own.current_movement_gen == old.current_movement_gen) {
        inherit_activity(mob, old);
    }

    mob.object.set_hp(inheritance.health);
    mob.object.set_yaw(inheritance.orientation);
    // The bar is shown again because come_alive() drew it before the inherited health was set.
    zelk_lifebar::show_health(mob);
}

}  // namespace orvane::zelk
