/*
 * Fills a world with a handful of nodes, tools and one item, all under the "basic:" prefix, so
 * that it can run without the game's own content. The ModInfo from basic_mod() carries
 * register_basics as its load step; that registers the solid nodes, the passable ones and the
 * items in turn, then points the terrain's aliases at them. What a tool can dig follows from the
 * groups of the nodes: "crumbly" or "cracky" here must match a capability there.
 */
#include "tests/support/basic_mod.h"

#include "platform/host.h"

namespace orvane::test {
namespace {

// The left part gets the prefix "mapgen_" and the right part "basic:", so {"dirt_with_grass",
// "grass"} makes mapgen_dirt_with_grass stand for basic:grass. Two aliases may share a node, as
// "leaves" and "apple" do. A node named on the right must be registered below.
constexpr std::pair<std::string_view, std::string_view> terrain_aliases[] = {
    {"stone", "stone"},
    {"dirt", "dirt"},
    {"dirt_with_grass", "grass"},
    {"sand", "sand"},
    {"gravel", "gravel"},
    {"desert_sand", "desert_sand"},
    {"desert_stone", "desert_stone"},
    {"water_source", "water"},
    {"lava_source", "lava"},
    {"tree", "tree"},
    {"leaves", "leaves"},
    {"apple", "leaves"},
    {"jungletree", "jungletree"},
    {"jungleleaves", "jungleleaves"},
    {"junglegrass", "plant"},
};

void register_solids(Host& host) {
    Registry& registry = host.registry();
    const Groups soft{{"crumbly", 3}};
    // Stone is left out of "crumbly", so that it takes a tool with a "cracky" capability to dig
    // it.
    for (const char* name : {"basic:stone", "basic:desert_stone"}) {
        registry.register_node({.name = name, .description = "Stone", .groups = {{"cracky", 3}, {"stone", 1}}});
    }
    for (const char* name : {"basic:dirt", "basic:tree", "basic:jungletree"}) {
        registry.register_node({.name = name, .groups = soft});
    }
    for (const char* name : {"basic:sand", "basic:desert_sand", "basic:gravel"}) {
        // `soft` is const, so with() yields a separate set, and the nodes registered later do not
        // fall.
        registry.register_node({.name = name, .groups = soft.with("falling_node", 1)});
    }
    for (const char* name : {"basic:leaves", "basic:jungleleaves"}) {
        registry.register_node({.name = name, .lit = true, .groups = soft});
    }
    registry.register_node({.name = "basic:grass", .groups = soft, .drop = DropTable::of("basic:dirt")});
    registry.register_node({.name = "basic:glass", .lit = true, .sunlight_propagates = true, .groups = soft});
    registry.register_node({.name = "basic:slab",
                            .drawtype = DrawType::nodebox,
                            .node_box = {.boxes = {{-0.5, -0.5, -0.5, 0.5, 0, 0.5}}},
                            .lit = true,
                            .groups = soft});
    // The definition keeps a reference to the host, which must therefore outlive it. The list gets
    // its 8 slots when a chest is constructed, for that position alone.
    registry.register_node({.name = "basic:chest", .groups = soft, .on_construct = [&host](NodePos pos) {
                                host.node_inventory(pos).set_size("main", 8);
                            }});
}

void register_passable_nodes(Registry& registry) {
    // A liquid names itself as its source. It can be neither walked on nor dug, but another node
    // may be built in its place.
    const auto liquid = [&](const char* name, int light, double damage) {
        registry.register_node({.name = name,
                                .drawtype = DrawType::liquid,
                                .lit = true,
                                .light_source = light,
                                .walkable = false,
                                .diggable = false,
                                .buildable_to = true,
                                .liquid = {.type = LiquidType::source, .source = name},
                                .damage_per_second = damage});
    };
    liquid("basic:water", 0, 0);
    liquid("basic:lava", 13, 4);
    registry.register_node({.name = "basic:torch",
                            .lit = true,
                            .sunlight_propagates = true,
                            .light_source = 13,
                            .walkable = false,
                            .groups = {{"crumbly", 3}}});
    registry.register_node({.name = "basic:plant",
                            .lit = true,
                            .walkable = false,
                            .buildable_to = true,
                            .groups = {{"crumbly", 3}, {"attached_node", 1}}});
}

void register_items(Registry& registry) {
    // An empty `digs` leaves a tool with damage alone, as for the sword.
    const auto tool = [&](const char* name, std::vector<GroupCap> digs, double damage) {
        registry.register_tool({.name = name,
                                .tool_capabilities = ToolCapabilities{.groupcaps = std::move(digs),
                                                                      .damage_groups = {{"fleshy", damage}}}});
    };
    tool("", {{.group = "crumbly", .times = {3, 2, 1}}}, 1);
    // The only tool here with a "cracky" capability, so the one for stone and desert_stone.
    tool("basic:pick", {{.group = "cracky", .times = {3, 2, 1}, .uses = 10}}, 2);
    tool("basic:sword", {}, 4);
    registry.register_craftitem({.name = "basic:stick", .description = "Stick"});
}

void register_basics(Host& host) {
    register_solids(host);
    register_passable_nodes(host.registry());
    register_items(host.registry());
    for (const auto& [alias, node] : terrain_aliases) {
        host.registry().register_alias(str("mapgen_", alias), str("basic:", node));
    }
}

}  // namespace

ModInfo basic_mod() {
    return {.name = "basic", .load = run_mod<register_basics>};
}

}  // namespace orvane::test
