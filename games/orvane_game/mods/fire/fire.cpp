/*
 * Registers a flame that burns out by itself, and the timed action that ages it. Each run either
 * adds one to the age kept in the node or, at the last age, removes the flame.
 */
#include "fire/fire.h"

#include "default/default.h"
#include "default/nodes/shapes.h"

namespace orvane::fire {
namespace {

// A flame counts its age in param2, so that it goes on burning down after a restart.
constexpr Seconds ageing_interval = 5;
constexpr int last_age = 5;

const NodeDef basic_flame{
    .name = "fire:basic_flame",
    .description = "Fire",
    .tiles = {Tile("fire_flame_animated.png", 1)},
    .inventory_image = "fire_flame.png",
    .sunlight_propagates = true,
    .light_source = default_::LIGHT_MAX,
    .buildable_to = true,
    .damage_per_second = 4,
    .groups = {{"dig_immediate", 3}, {"igniter", 1}, {"hot", 3}},
    .drop = DropTable::nothing(),
};

void register_fire(Host& host) {
    const auto burn_down = [&map = host.map()](NodePos pos, Node flame) {
        // A flame that starts at 0 reaches 5 after five runs and is removed in the sixth.
        if (flame.param2 >= last_age) return map.remove_node(pos);
        ++flame.param2;
        // The flame was passed by value, so the new age counts only once it is written back to the
        // map.
        map.swap_node(pos, flame);
    };
    host.registry().register_node(default_::passable(DrawType::firelike, basic_flame));
    host.registry().register_abm({.nodenames = {basic_flame.name}, .interval = ageing_interval, .action = burn_down});
}

}  // namespace

ModInfo mod_info() {
    return {.name = "fire", .depends = {"default"}, .load = run_mod<register_fire>};
}

}  // namespace orvane::fire
