/*
 * Registers cactus and papyrus, low tufts and the sizes of grass. Cactus and papyrus get a digging
 * callback bound to the host, while the tufts go in as they stand. Grass is one item to the
 * player: placing it picks a size at random, and the taller sizes drop the smallest.
 */
#include "default/functions.h"
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"

namespace orvane::default_ {
namespace {

// Must stay above tufts, which reads it while the program starts; constants in one file are set up
// in the order they are written.
const Groups grass_groups{{"snappy", 3}, {"flammable", 3}, {"flora", 1}, {"attached_node", 1}};

// Digging one of these brings down the rest of its column.
const NodeDef columns[] = {
    trunk({.name = "default:cactus",
           .description = "Cactus",
           .tiles = {"default_cactus_top.png", "default_cactus_top.png", "default_cactus_side.png"},
           .groups = {{"snappy", 1}, {"choppy", 3}, {"flammable", 2}}}),
    plant({.name = "default:papyrus",
           .description = "Papyrus",
           .tiles = {"default_papyrus.png"},
           .selection_box = {.boxes = {{-0.3, -0.5, -0.3, 0.3, 0.5, 0.3}}},
           .groups = {{"snappy", 3}, {"flammable", 2}}}),
};

const NodeDef tufts[] = {
    tuft({.name = "default:junglegrass",
          .description = "Jungle Grass",
          .tiles = {"default_junglegrass.png"},
          .visual_scale = 1.3,
          .groups = grass_groups.with("flammable", 2)}),
    tuft({.name = "default:dry_shrub",
          .description = "Dry Shrub",
          .tiles = {"default_dry_shrub.png"},
          .groups = {{"snappy", 3}, {"flammable", 3}, {"attached_node", 1}}}),
};

NodeDef grass(int size) {
    return tuft({.name = str("default:grass_", size),
                 .description = "Grass",
                 .tiles = {str("default_grass_", size, ".png")},
                 .groups = grass_groups});
}

// Places a separate stack of one, of a random size. Only if that stack was used up does the
// player's own lose an item, so a failed placement costs nothing.
void place_grass(Host& host, ItemStack& stack, const Player& placer, const PointedThing& pointed) {
    ItemStack one(str("default:grass_", host.random().range(1, grass_sizes)), 1);
    host.interaction().place(one, placer, pointed);
    if (one.empty()) stack.take();
}

// Players hold only the smallest size, which stands for them all.
void register_grasses(Host& host) {
    NodeDef item = grass(1);
    // Replaces the image that passable took from the first tile, "default_grass_1.png".
    item.inventory_image = item.wield_image = "default_grass_3.png";
    // std::ref is needed, since bind_front would otherwise try to copy the host.
    item.on_place = std::bind_front(place_grass, std::ref(host));
    host.registry().register_node(item);
    for (int size = 2; size <= grass_sizes; ++size) {
        NodeDef taller = grass(size);
        taller.groups = grass_groups.with("not_in_creative_inventory", 1);
        // Whatever size is dug, the player gets the same item, so grass gathers in one kind of
        // stack.
        taller.drop = DropTable::of(item.name);
        host.registry().register_node(std::move(taller));
    }
}

}  // namespace

void register_plants(Host& host) {
    // Each column is copied, as the table is constant and the callback needs a host that is known
    // only now.
    for (NodeDef column : columns) {
        column.after_dig_node = std::bind_front(dig_up, std::ref(host));
        host.registry().register_node(std::move(column));
    }
    for (const NodeDef& def : tufts) host.registry().register_node(def);
    register_grasses(host);
}

}  // namespace orvane::default_
