/*
 * Looks up the content ids of the terrain's nodes once, when a Materials is built, so that
 * generating needs no lookups by name.
 */
#include "engine/terrain/materials.h"

namespace orvane::engine {
namespace {

ContentId resolve(Registry& registry, std::string_view alias) {
    // The id is taken by the definition's own name, not by the alias. An alias that is unknown, or
    // names something other than a node, yields air, so a game may leave some out.
    const ItemDef* def = registry.item_def(alias);
    return def && def->type == ItemType::node ? registry.content_id(def->name) : ContentId::air;
}

}  // namespace

Materials::Materials(Registry& registry)
    : stone(resolve(registry, "mapgen_stone")),
      dirt(resolve(registry, "mapgen_dirt")),
      grass(resolve(registry, "mapgen_dirt_with_grass")),
      sand(resolve(registry, "mapgen_sand")),
      gravel(resolve(registry, "mapgen_gravel")),
      water(resolve(registry, "mapgen_water_source")),
      desert_sand(resolve(registry, "mapgen_desert_sand")),
      desert_stone(resolve(registry, "mapgen_desert_stone")),
      tree(resolve(registry, "mapgen_tree")),
      leaves(resolve(registry, "mapgen_leaves")),
      apple(resolve(registry, "mapgen_apple")),
      jungle_tree(resolve(registry, "mapgen_jungletree")),
      jungle_leaves(resolve(registry, "mapgen_jungleleaves")),
      jungle_grass(resolve(registry, "mapgen_junglegrass")) {}

}  // namespace orvane::engine
