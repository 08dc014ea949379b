/*
 * Builds the state in which a mob seeks food, from its definition's list of edible nodes and
 * entities. The precondition picks a meal within range and stores it in dynamic_data.hunger,
 * planning a path first if the meal is a node. Entering the state hands that path or target to the
 * path generator, whose end-of-path handler consumes the food and changes to "eating". Leaving
 * discards the meal and undoes the movement settings, so the stored meal lives from the
 * precondition until then.
 */
#include "zelk/core/hunger.h"

#include <algorithm>

#include "zelk/core/mob_state.h"
#include "zelk/movement/mgen_path.h"

namespace orvane::zelk::mob_state {
namespace {

std::vector<Target> food_in_range(const Mob& mob, const NodeSet& food_nodes) {
    const Hunger& hunger = *mob.data.hunger;
    const Vec3 pos = mob.position();
    std::vector<Target> food;
    if (!hunger.target_nodes.empty()) {
        for (const NodePos node : mob.zelk_rtd.map.find_nodes(Area::around(to_node(pos), hunger.range), food_nodes)) {
            food.emplace_back(node.center());
        }
    }
    if (!hunger.target_entities.empty()) {
        for (const Object object : mob.zelk_rtd.objects.inside_radius(pos, hunger.range)) {
            if (std::ranges::count(hunger.target_entities, object.entity_name()) > 0) food.emplace_back(object);
        }
    }
    return food;
}

// A node needs a way planned to it now; the path generator finds its own way to an entity.
bool BuiltinHungerPrecondition(Mob& mob, const NodeSet& food_nodes) {
    // Limits the path searches in one call: among many unreachable nodes the mob gives up after
    // five.
    constexpr int max_tries = 5;
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const Vec3 pos = mob.position();
    // If the mob's centre is in a node other than air, the search starts one node higher.
    const Vec3 start = zelk_rtd.map.content(to_node(pos)) == ContentId::air ? pos : pos.above();

    std::vector<Target> candidates = food_in_range(mob, food_nodes);
    for (int tries = 0; tries < max_tries && !candidates.empty(); ++tries) {
        // The picked candidate is swapped to the end and popped, so none is tried twice and the
        // rest need not shift.
        std::swap(zelk_rtd.random.pick(candidates), candidates.back());
        HungerData meal{.target = candidates.back()};
        candidates.pop_back();
        if (meal.target.zelk_is_pos()) {
            // The way leads to the node above the food: for food at height 10 the goal is at
            // height 11.
            const NodePos goal = to_node(*meal.target.position()).above();
            meal.path = p_mov_gen::find_way(zelk_rtd, start, goal);
            if (!meal.path) {
                zelk_rtd.dbg_zelk.mob_state.lvl1("ZELK: hunger no path to: ", goal);
                continue;
            }
        }
        // Stored only on success, so a failed search leaves dynamic_data.hunger as it was.
        mob.dynamic_data.hunger = std::make_unique<HungerData>(std::move(meal));
        return true;
    }
    return false;
}

void consume(Mob& mob, const Target& food) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    if (food.zelk_is_pos()) {
        // Something else may have been put there while the mob was on its way.
        const NodePos pos = to_node(*food.position());
        if (!zelk_rtd.registry.node_set(mob.data.hunger->target_nodes).contains(zelk_rtd.map.content(pos))) return;
        zelk_rtd.dbg_zelk.mob_state.lvl2("ZELK: consuming targetnode: ", pos);
        zelk_rtd.map.remove_node(pos);
    } else if (Edible* edible = food.object().entity<Edible>()) {
        // The entity is only told of the event; nothing here removes it. One that is not Edible is
        // left alone.
        edible->zelk_hunger_interface(mob, "HUNGER_CONSUME");
        zelk_rtd.dbg_zelk.mob_state.lvl2("ZELK: consuming targetentity");
    }
}

void BuiltinHungerTargetReached(Mob& mob) {
    // This must come before the change of state, because BuiltinHungerLeave() destroys the meal.
    // consume() gets a copy that does not depend on it.
    if (mob.dynamic_data.hunger && !mob.data.hunger->keep_food) consume(mob, Target(mob.dynamic_data.hunger->target));
    change_state(mob, "eating");
}

void BuiltinHungerEnter(Mob& mob) {
    zelk_assert_backtrace(mob.dynamic_data.hunger != nullptr, "the hunger state is entered through its precondition");
    const HungerData& meal = *mob.dynamic_data.hunger;
    if (meal.path) {
        // The way was planned with this jump limit, so the mob must be able to step as high to
        // follow it. BuiltinHungerLeave() restores the kind's own step height.
        mob.object.set_stepheight(p_mov_gen::way_limits.max_jump);
        p_mov_gen::set_path(mob, meal.path);
    } else if (!p_mov_gen::set_target(mob, meal.target)) {
        mob.zelk_rtd.dbg_zelk.mob_state.lvl1("ZELK: EnterHungerState, failed to set target");
    }
    p_mov_gen::set_cycle_path(mob, false);
    p_mov_gen::set_end_of_path_handler(mob, BuiltinHungerTargetReached);
}

void BuiltinHungerLeave(Mob& mob, const State&) {
    mob.object.set_stepheight(mob.data.generic.stepheight);
    mob.dynamic_data.hunger.reset();
    p_mov_gen::set_cycle_path(mob, std::nullopt);
    p_mov_gen::set_path(mob, nullptr);
    p_mov_gen::set_end_of_path_handler(mob, nullptr);
}

}  // namespace

State builtin_hunger_state(Registry& registry, const Hunger& hunger) {
    zelk_assert_backtrace(!hunger.target_nodes.empty() || !hunger.target_entities.empty(), "hunger needs targets");
    zelk_assert_backtrace(hunger.range > 0, "hunger needs a range");
    // The precondition below keeps a reference to this set, so the registry must keep it in place
    // for as long as the state is used.
    const NodeSet& food_nodes = registry.node_set(hunger.target_nodes);
    return {
        .name = std::string(hunger_state_name),
        .movgen = "mgen_path",
        .typical_state_time = hunger.typical_walk_time,
        .chance = hunger.chance,
        .animation = hunger.animation,
        .HANDLER_precondition = [&food_nodes](Mob& mob,
                                              const State&) { return BuiltinHungerPrecondition(mob, food_nodes); },
        .HANDLER_enter_state = BuiltinHungerEnter,
        .HANDLER_leave_state = BuiltinHungerLeave,
    };
}

}  // namespace orvane::zelk::mob_state
