/*
 * Registers trunk, planks, leaves and sapling for each species in a table, and one apple that
 * belongs to no species. Node names and texture names are both built from the species' prefix, so
 * a further species needs one more row and images named to match. Trees looks up trunks, leaves
 * and the apple by these same names, so a renaming has to be made there too.
 */
#include "default/functions.h"
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"
#include "default/sounds.h"

namespace orvane::default_ {
namespace {

struct Species {
    std::string_view prefix;  // of its nodes' names and textures
    std::string tree, planks, leaves, sapling;
};

// The empty prefix gives the plain names, such as "default:tree", and "jungle" gives
// "default:jungletree".
const Species all_species[] = {
    {.prefix = "", .tree = "Tree", .planks = "Wooden Planks", .leaves = "Leaves", .sapling = "Sapling"},
    {.prefix = "jungle",
     .tree = "Jungle Tree",
     .planks = "Junglewood Planks",
     .leaves = "Jungle Leaves",
     .sapling = "Jungle Sapling"},
};

void register_species(Host& host, const Species& species) {
    Registry& registry = host.registry();
    // Both helpers capture by reference and are used within this call alone; the definitions
    // receive finished strings. For "jungle", the part "tree_top" becomes
    // "default_jungletree_top.png".
    const auto name = [&](std::string_view part) { return str("default:", species.prefix, part); };
    const auto texture = [&](std::string_view part) { return Tile(str("default_", species.prefix, part, ".png")); };
    registry.register_node(trunk({
        .name = name("tree"),
        .description = species.tree,
        .tiles = {texture("tree_top"), texture("tree_top"), texture("tree")},
        .is_ground_content = false,
        .groups = {{"tree", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
    }));
    registry.register_node({
        .name = name("wood"),
        .description = species.planks,
        .tiles = {texture("wood")},
        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"wood", 1}},
        .sounds = node_sound_wood_defaults(),
    });
    // At most one item drops. The sapling, at one in 20, is listed before the leaves, which have
    // no rarity and serve as the fallback; in the reverse order the leaves would take the single
    // place. Trees writes bare ids into its buffer and runs no placement callback, so the mark set
    // after placing tells a player's leaves from grown ones.
    registry.register_node({
        .name = name("leaves"),
        .description = species.leaves,
        .drawtype = DrawType::allfaces_optional,
        .tiles = {texture("leaves")},
        .visual_scale = 1.3,
        .waving = true,
        .lit = true,
        .is_ground_content = false,
        .groups = {{"snappy", 3}, {"leafdecay", 3}, {"flammable", 2}, {"leaves", 1}},
        .drop = DropTable{.max_items = 1, .items = {{.item = name("sapling"), .rarity = 20}, {.item = name("leaves")}}},
        .sounds = node_sound_leaves_defaults(),
        .after_place_node = mark_placed_by_player(host),
    });
    // The selection box is 0.6 wide and 0.85 high, smaller than the full node, so a player can
    // point past the sapling.
    registry.register_node(plant({
        .name = name("sapling"),
        .description = species.sapling,
        .tiles = {texture("sapling")},
        .selection_box = {.boxes = {{-0.3, -0.5, -0.3, 0.3, 0.35, 0.3}}},
        .groups = {{"snappy", 2}, {"dig_immediate", 3}, {"flammable", 2}, {"attached_node", 1}},
    }));
}

// A node that can also be eaten: use goes to item_eat, placing to the same mark as for leaves. It
// shares the leaves' leafdecay rating of 3 and adds leafdecay_drop, which the leaves do not have.
NodeDef apple(Host& host) {
    return plant({
        .name = "default:apple",
        .description = "Apple",
        .tiles = {"default_apple.png"},
        .inventory_image = "default_apple.png",
        .selection_box = {.boxes = {{-0.2, -0.5, -0.2, 0.2, 0, 0.2}}},
        .sunlight_propagates = true,
        .groups = {{"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}, {"leafdecay", 3}, {"leafdecay_drop", 1}},
        .on_use = item_eat(1),
        .after_place_node = mark_placed_by_player(host),
    });
}

}  // namespace

void register_wood(Host& host) {
    for (const Species& species : all_species) register_species(host, species);
    host.registry().register_node(apple(host));
}

}  // namespace orvane::default_
