#include "tests/simulation/invariants.h"

#include <cmath>

#include "tests/simulation/stage.h"
#include "zelk/core/lifebar.h"
#include "zelk/runtime.h"

namespace orvane::test::simulation {
namespace {

void require(bool holds, Object object, std::string_view invariant) {
    if (!holds)
        fail(str("broken for ", word(object), ' ', object.entity_name(), object.player_name(), ": ", invariant));
}

void check_motion(Object object) {
    require(in_world(object.position().value()), object, "it is in the world");
    require(object.velocity().is_finite() && object.acceleration().is_finite() && std::isfinite(object.yaw()), object,
            "its velocity, acceleration and yaw are finite");
    require(std::isfinite(object.hp()), object, "its hit points are finite");
}

void check_player(const Player& player, Host& host, const std::set<std::string, std::less<>>& left_out) {
    // Zero hit points count as broken, so the check has to run when no player is dead.
    require(player.hp() > 0 && player.hp() <= 20, player, "a player is alive");
    for (const ItemStack& stack : host.inventories().slots(player.inventory().location(), "main")) {
        const bool overfull = !stack.empty() && stack.count > host.registry().stack_max(stack.name);
        // The mod is the part of the name before the colon, "barn" for "barn:barn_ent". Without a
        // colon, find gives npos and substr keeps the whole name.
        const bool of_a_left_out_mod = left_out.contains(stack.name.substr(0, stack.name.find(':')));
        require(!overfull || of_a_left_out_mod, player, str("no stack is overfull, as ", stack.to_string(), " is"));
    }
    if (const zelk::Mob* mount = player.parent().entity<zelk::Mob>()) {
        require(mount->dynamic_data.ride.player == player, player, "a mob knows its rider");
    }
}

void check_lifebar(Object bar) {
    const zelk::Mob* mob = bar.parent().entity<zelk::Mob>();
    // A bar without a parent passes. With one, the parent must be a mob that names this very bar,
    // so a second bar left on the same mob is caught.
    require(!bar.parent() || (mob && mob->lifebar == bar), bar, "an attached lifebar is the one of its mob");
}

void check_mob(const zelk::Mob& mob) {
    // Comes before the return for inactive mobs, so that a removed mob still among the objects is
    // reported in either case.
    require(!mob.removed, mob.object, "a removed mob is gone");
    if (!mob.is_active()) return;
    const zelk::DynamicData& dynamic = mob.dynamic_data;
    // A fight needs a target; combat data alone is not one.
    const bool fights = dynamic.combat && dynamic.combat->target;
    require(dynamic.current_movement_gen != nullptr, mob.object, "a mob has a movement generator");
    require(in_world(dynamic.spawning.spawnpoint), mob.object, "its spawn point is in the world");
    // This holds in one direction: a combat state needs a fight, but a mob that fights may be in
    // another state.
    require(fights || mob.current_state().state_mode != zelk::StateMode::combat, mob.object,
            "a combat state belongs to a fight");
    // An equality, so it fails both ways: for a fight with no backup to return to, and for a
    // backup left behind after the fight ended.
    require(fights == (dynamic.combat && dynamic.combat->movement_backup), mob.object,
            "a fight, and nothing else, keeps what the mob did before");
    require(!fights || dynamic.state.locked, mob.object, "a fight locks the state");
}

// Kinds that are known, from the blacklist, but were not added.
std::set<std::string, std::less<>> switched_off(const zelk::Runtime& zelk_rtd) {
    // A name in registred_mob with no entry in registred_mob_data is known but was not added.
    std::set<std::string, std::less<>> names;
    for (const std::string& name : zelk_rtd.registred_mob) {
        if (!zelk_rtd.registred_mob_data.contains(name)) names.insert(name);
    }
    return names;
}

// It keeps a mob that lived until its kind is back; a new one of such a kind never comes into the world.
void check_switched_off(Object object) {
    // The data must not be empty, since it is what would bring the mob back.
    Entity* placeholder = object.entity();
    require(placeholder && !placeholder->get_staticdata().empty(), object,
            "a mob of a switched-off kind is one that lived before");
}

}  // namespace

void check_invariants(World& world, const std::set<std::string, std::less<>>& left_out) {
    // Worked out once, before the loop, as it depends on the registered kinds and not on the
    // objects.
    const auto off = switched_off(world.mod<zelk::Runtime>());
    for (const Object object : world.host().objects().all()) {
        check_motion(object);
        // The order of the branches matters: the switched-off check comes last, so it sees only
        // objects that are neither players, lifebars nor live mobs.
        if (const Player player = object.as_player()) {
            check_player(player, world.host(), left_out);
        } else if (object.entity_name() == zelk::zelk_lifebar::entity_name) {
            check_lifebar(object);
        } else if (const zelk::Mob* mob = object.entity<zelk::Mob>()) {
            check_mob(*mob);
        } else if (off.contains(object.entity_name())) {
            check_switched_off(object);
        }
    }
}

}  // namespace orvane::test::simulation
