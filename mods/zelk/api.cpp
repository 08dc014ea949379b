/*
 * Takes in the definitions and hooks of creature mods and turns them into registered kinds.
 * zelk_add_mob() checks a definition, moves it into the runtime's map as a MobKind, and then
 * registers what depends on that stored kind: its entity, old name, item, spawning and factions.
 * The order matters, because later steps look up what earlier ones have registered. The remaining
 * functions look kinds up or pass an environment, pattern or hook on to the part that keeps it.
 */
#include "zelk/api.h"

#include <algorithm>

#include "zelk/compatibility.h"
#include "zelk/core/definition_check.h"
#include "zelk/core/graphics.h"
#include "zelk/core/mob_item.h"
#include "zelk/core/mob_state.h"
#include "zelk/environments/environment_list.h"
#include "zelk/interactions/combat_target.h"
#include "zelk/interactions/death.h"
#include "zelk/interactions/factions.h"
#include "zelk/interactions/random_drop.h"
#include "zelk/movement/mgen_probab/main_probab.h"

namespace orvane::zelk {
namespace {

// The states are prepared before anything looks for the default one. Name, looks and body are
// worked out while definition is still whole, since the emplace below moves it away.
MobKind& make_kind(Runtime& zelk_rtd, MobDefinition definition) {
    mob_state::prepare_states(zelk_rtd.registry, definition);
    const auto environment = zelk_rtd.environment_list.find(definition.generic.envid);
    zelk_assert_backtrace(environment != zelk_rtd.environment_list.end(),
                          str(definition.full_name(), " must name a registered environment in envid"));

    const std::string name = definition.full_name();
    zelk_assert_backtrace(getMovementGen(zelk_rtd, mob_state::default_state(definition).movgen) != nullptr,
                          str(name, " must name a registered movement generator in its state \"default\""));
    const GraphicsInfo looks = graphics::graphics_by_statename(zelk_rtd, definition, "default");
    const Body body{looks.collisionbox, environment->second, definition.movement.canfly};
    // References to the stored kind are kept beyond this call, among them the one captured in
    // zelk_add_mob() for the on_loaded event, so entries of this map must stay where they are.
    MobKind& kind =
        zelk_rtd.registred_mob_data.emplace(name, MobKind{name, std::move(definition), looks, body}).first->second;
    // These searches read kind.data, because definition has been moved from by now.
    kind.combat_states = fighting::find_combat_states(kind.data);
    kind.burning_animations = graphics::find_burning_animations(kind.data);
    kind.ride_looks = graphics::find_ride_looks(kind.data);
    return kind;
}

// A kind may become one that is added after it, so each addition looks again for every kind's types.
void find_crowd_types(Runtime& zelk_rtd) {
    for (auto& [name, kind] : zelk_rtd.registred_mob_data) {
        // A type that isn't registered yet is simply not found, and a later addition fills it in.
        // The kind's own entity must be registered before this runs.
        kind.entity = zelk_rtd.registry.entity_def(name);
        kind.transformed = zelk_rtd.registry.entity_def(spawning::secondary_name(kind.data));
    }
}

}  // namespace

bool zelk_add_mob(Runtime& zelk_rtd, MobDefinition definition) {
    if (definition.name.empty() || definition.modname.empty()) {
        zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: name and modname are mandatory for ALL mobs!");
        return false;
    }
    check_definition(definition);
    // Both a duplicate and a blacklisted kind end here. blacklisthandling() tells them apart by
    // whether an entity type of that name exists.
    if (zelk_is_known_mob(zelk_rtd, definition.full_name())) {
        blacklisthandling(zelk_rtd, definition.full_name());
        return false;
    }

    // This needs the definition before make_kind() takes it over. From there on the steps use kind
    // and kind.data.
    if (definition.random_drop) random_drop::register_(zelk_rtd, *definition.random_drop);
    zelk_rtd.log(LOGLEVEL_INFO, "ZELK: adding: ", definition.name);
    const MobKind& kind = make_kind(zelk_rtd, std::move(definition));
    register_entity(zelk_rtd, kind);
    find_crowd_types(zelk_rtd);
    register_compatibility_entity(zelk_rtd, kind.name);
    register_mob_item(zelk_rtd, kind);
    // An unknown pattern gives a warning, and the kind is registered all the same.
    if (!zelk_rtd.movement_patterns.contains(kind.data.movement.pattern)) {
        zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: no movement pattern specified!");
    }
    spawning::register_mob(zelk_rtd, kind);
    zelk_factions::setupmob(zelk_rtd, kind.data.factions);
    // From here on zelk_is_known_mob() finds the kind, so a second definition of the same name is
    // refused.
    zelk_rtd.registred_mob.push_back(kind.name);
    // Names in a definition may belong to things that are registered later, so they are checked
    // after loading.
    zelk_rtd.host.events().on_loaded([&zelk_rtd, &kind] { check_names(zelk_rtd, kind.data); });
    return true;
}

// make_kind() fills the map that is searched here, and a blacklisted kind doesn't get that far. A
// kind can therefore count as known and still give no definition.
std::optional<MobDefinition> zelk_get_mob_definition(const Runtime& zelk_rtd, std::string_view name) {
    const auto kind = zelk_rtd.registred_mob_data.find(name);
    if (kind == zelk_rtd.registred_mob_data.end()) return std::nullopt;
    return kind->second.data;
}

bool zelk_is_known_mob(const Runtime& zelk_rtd, std::string_view name) {
    return std::ranges::count(zelk_rtd.registred_mob, name) > 0;
}

bool zelk_register_environment(Runtime& zelk_rtd, std::string_view name, EnvironmentDescription description) {
    return environment::register_(zelk_rtd, name, std::move(description));
}

bool zelk_probab_movgen_register_pattern(Runtime& zelk_rtd, MovementPattern pattern) {
    return movement_gen::register_pattern(zelk_rtd, std::move(pattern));
}

bool register_on_step_callback(Runtime& zelk_rtd, StepHook hook) {
    return zelk_rtd.on_step_callbacks.add(std::move(hook));
}

bool register_on_punch_callback(Runtime& zelk_rtd, PunchHook hook) {
    return zelk_rtd.on_punch_callbacks.add(std::move(hook));
}

bool register_on_rightclick_callback(Runtime& zelk_rtd, RightclickHook hook) {
    return zelk_rtd.on_rightclick_callbacks.add(std::move(hook));
}

bool zelk_register_on_death_callback(Runtime& zelk_rtd, DeathCallback callback) {
    return fighting::register_on_death_callback(zelk_rtd, std::move(callback));
}

}  // namespace orvane::zelk
