/*
 * Points the names that the terrain generator asks for at this game's nodes, so that the generator
 * needs no knowledge of the mod.
 */
#include "default/mapgen/mapgen.h"

namespace orvane::default_ {
namespace {

// Each is known to the terrain as "mapgen_" and its name.
constexpr std::string_view terrain_nodes[] = {
    "stone",
    "tree",
    "leaves",
    "jungletree",
    "jungleleaves",
    "apple",
    "water_source",
    "dirt",
    "sand",
    "gravel",
    "clay",
    "lava_source",
    "cobble",
    "mossycobble",
    "dirt_with_grass",
    "junglegrass",
    "stone_with_coal",
    "stone_with_iron",
    "mese",
    "desert_sand",
    "desert_stone",
};

}  // namespace

void register_mapgen_aliases(Registry& registry) {
    // For example, "mapgen_stone" leads to "default:stone".
    for (const auto name : terrain_nodes) registry.register_alias(str("mapgen_", name), str("default:", name));
    // Kept out of the table because its target has another prefix.
    registry.register_alias("mapgen_stair_cobble", "stairs:stair_cobble");
}

}  // namespace orvane::default_
