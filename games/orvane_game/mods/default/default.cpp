/*
 * Assembles the base mod: its constructor registers nodes, items, recipes, ores and plant growth
 * with the host and hooks decoration to map generation.
 */
#include "default/default.h"

#include "default/functions.h"
#include "default/items.h"
#include "default/mapgen/mapgen.h"
#include "default/nodes/nodes.h"

namespace orvane::default_ {

ModInfo mod_info() {
    return {.name = std::string(Default::mod_name),
            .settings = {"creative_mode", "mg_name"},
            .load = construct_mod<Default>};
}

// The sapling growth keeps a reference to trees and the generation callback keeps this, so the
// object must outlive both.
Default::Default(Host& host) : decoration(host), trees(host.registry()) {
    Registry& registry = host.registry();
    register_leaf_decay(host);
    register_sapling_growth(host, trees);
    register_nodes(host);
    register_tools(registry);
    register_craftitems(registry);
    register_recipes(registry);
    register_mapgen_aliases(registry);
    register_ores(host);
    host.events().on_generated([this](const Area& chunk, std::uint64_t seed) { decoration.decorate(chunk, seed); });
    register_player(host);
}

}  // namespace orvane::default_
