/*
 * Registers the boat as an entity, as a craftitem that launches that entity on water, and as a
 * recipe. Entity and item share one name, and both use the same set of water nodes: the item to
 * decide where a boat may be put, the entity to float.
 */
#include "boats/boats.h"

#include "boats/boat.h"
#include "default/placing.h"

namespace orvane::boats {
namespace {

void register_boats(Host& host) {
    Registry& registry = host.registry();
    const NodeSet& water = registry.node_set({"group:water"});
    default_::Default& base = host.mod<default_::Default>();

    registry.register_entity({.name = boat_name,
                              .physical = true,
                              .collisionbox = {-0.6, -0.4, -0.6, 0.6, 0.3, 0.6},
                              .look = {.visual = "mesh", .mesh = "boat.x", .textures = {"default_wood.png"}},
                              .create = [&] { return std::make_unique<Boat>(host, base, water); }});

    // The lambdas here outlive this function. Capturing by reference works because host, base and
    // water are themselves references to longer-lived objects; a plain local captured like this
    // would dangle.
    const auto launch = [&](ItemStack& stack, const Player&, const PointedThing& pointed) {
        if (!pointed.is_node() || !water.contains(host.map().content(pointed.under))) return;
        // The item is used up only if the entity was really added, so a failed launch costs
        // nothing.
        if (host.objects().add_entity(pointed.under.center().above(0.5), boat_name)) default_::use_up(host, stack);
    };
    registry.register_craftitem({.name = boat_name,
                                 .description = "Boat",
                                 .inventory_image = "boat_inventory.png",
                                 .wield_image = "boat_wield.png",
                                 .wield_scale = {2, 2, 1},
                                 .liquids_pointable = true,
                                 .on_place = launch});
    const std::string wood = "group:wood";
    registry.register_craft(ShapedRecipe{.output = boat_name, .rows = {{wood, "", wood}, {wood, wood, wood}}});
}

}  // namespace

ModInfo mod_info() {
    // The dependency has default loaded first, which register_boats needs when it fetches that
    // mod.
    return {.name = "boats", .depends = {"default"}, .load = run_mod<register_boats>};
}

}  // namespace orvane::boats
