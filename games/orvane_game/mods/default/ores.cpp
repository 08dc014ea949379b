/*
 * Tells the map generator which nodes make up its terrain and where its ores lie, and can also
 * scatter an ore over an area directly. The registering functions only translate tables into
 * aliases and ore definitions. The direct way checks its arguments, cuts the area down to the
 * ore's heights, and then draws clusters from a random sequence of its own, writing to the map
 * cell by cell.
 */
#include "default/ores.h"

#include <algorithm>
#include <limits>

#include "default/cells.h"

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

// The defaults stand for stone at any height in the world, so a row names only the bounds that
// limit it. Designated initialisers must follow the order of these fields.
struct Deposit {
    std::string_view ore;
    std::string_view wherein = "stone";
    int spacing;  // about one cluster in a cube of this edge
    int count;    // ores in a cluster
    int size;     // the edge of a cluster
    int from = -world_limit;
    int to = world_limit;
    bool mirrored = false;
    std::uint8_t param2 = 0;
};

// Rows are registered independently and may overlap: at height -10 coal comes both from the small
// clusters, which reach up to 64, and from the large ones, which start at 0. Iron's first three
// rows meet without a gap, at -15 and -16 and again at -63 and -64.
constexpr Deposit minerals[] = {
    {.ore = "stone_with_coal", .spacing = 8, .count = 8, .size = 3, .to = 64},
    {.ore = "stone_with_coal", .spacing = 24, .count = 27, .size = 6, .to = 0, .mirrored = true},
    {.ore = "stone_with_iron", .spacing = 12, .count = 3, .size = 2, .from = -15, .to = 2},
    {.ore = "stone_with_iron", .spacing = 9, .count = 5, .size = 3, .from = -63, .to = -16},
    {.ore = "stone_with_iron", .spacing = 7, .count = 5, .size = 3, .to = -64, .mirrored = true},
    {.ore = "stone_with_iron", .spacing = 24, .count = 27, .size = 6, .to = -64, .mirrored = true},
    {.ore = "stone_with_mese", .spacing = 18, .count = 3, .size = 2, .from = -255, .to = -64, .mirrored = true},
    {.ore = "stone_with_mese", .spacing = 14, .count = 5, .size = 3, .to = -256, .mirrored = true},
    {.ore = "mese", .spacing = 36, .count = 3, .size = 2, .to = -1024, .mirrored = true},
    {.ore = "stone_with_gold", .spacing = 15, .count = 3, .size = 2, .from = -255, .to = -64, .mirrored = true},
    {.ore = "stone_with_gold", .spacing = 13, .count = 5, .size = 3, .to = -256, .mirrored = true},
    {.ore = "stone_with_diamond", .spacing = 17, .count = 4, .size = 3, .from = -255, .to = -128, .mirrored = true},
    {.ore = "stone_with_diamond", .spacing = 15, .count = 4, .size = 3, .to = -256, .mirrored = true},
    {.ore = "stone_with_copper", .spacing = 12, .count = 4, .size = 3, .from = -63, .to = -16},
    {.ore = "stone_with_copper", .spacing = 9, .count = 5, .size = 3, .to = -64, .mirrored = true},
};

// Only for the map generator "indev".
constexpr Deposit pockets[] = {
    {.ore = "water_source", .spacing = 40, .count = 8, .size = 3, .from = 100, .param2 = 128},
    {.ore = "lava_source", .spacing = 50, .count = 5, .size = 2, .from = 10000, .param2 = 128},
    {.ore = "sand", .spacing = 20, .count = 75, .size = 5, .from = 500},
    {.ore = "water_source", .spacing = 25, .count = 8, .size = 3, .from = -10000, .to = -10, .param2 = 128},
    {.ore = "lava_source", .spacing = 35, .count = 5, .size = 2, .to = -100, .param2 = 128},
};

// Up to 64 of the 125 cells in a cube of edge 5, so about half of a cluster is clay. It replaces
// sand, where the other tables keep to stone.
constexpr Deposit clay{.ore = "clay", .wherein = "sand", .spacing = 15, .count = 64, .size = 5, .from = -10, .to = 0};

// The scarcity is a volume, the cube of the spacing: 8 gives one cluster in 512 nodes, and with 8
// ores in each that is about one node in 64. The product is an int; the widest spacing in the
// tables, 50, gives 125000, while 1291 would overflow 32 bits.
void register_deposit(Registry& registry, const Deposit& deposit) {
    registry.register_ore({.ore = str("default:", deposit.ore),
                           .wherein = str("default:", deposit.wherein),
                           .clust_scarcity = deposit.spacing * deposit.spacing * deposit.spacing,
                           .clust_num_ores = deposit.count,
                           .clust_size = deposit.size,
                           .height_min = deposit.from,
                           .height_max = deposit.to,
                           .absheight = deposit.mirrored,
                           .ore_param2 = deposit.param2});
}

// Computed in double so that a huge edge gives a large number for within_limits to reject, where
// an int product would already have overflowed.
double cluster_cells(const OreScatter& ore) {
    const double edge = ore.chunk_size;
    return edge * edge * edge;
}

// Keeps the later arithmetic in range. At least one ore per chunk avoids a division by zero, no
// more ores than cells keeps the inverse chance at 1 or above, and the bound on cells lets the
// quotient fit an int. An edge of zero or less fails too, because its cube is below 1. Only the
// widths are compared here; the height is tested after the area has been cut to the ore's band.
bool within_limits(const OreScatter& ore, const Area& area) {
    if (!in_world(area.min) || !in_world(area.max)) return false;
    const bool fits = ore.chunk_size <= std::min(area.size().x, area.size().z);
    const bool fillable = ore.ore_per_chunk >= 1 && ore.ore_per_chunk <= cluster_cells(ore) &&
                          cluster_cells(ore) <= std::numeric_limits<int>::max();
    return fits && fillable && ore.chunks_per_volume >= 0 && ore.chunks_per_volume <= 1;
}

}  // namespace

void register_mapgen_aliases(Registry& registry) {
    for (const auto name : terrain_nodes) registry.register_alias(str("mapgen_", name), str("default:", name));
    // Set apart from the list because its target belongs to "stairs:", so the loop's common prefix
    // would not fit.
    registry.register_alias("mapgen_stair_cobble", "stairs:stair_cobble");
}

void register_ores(Host& host) {
    for (const Deposit& deposit : minerals) register_deposit(host.registry(), deposit);
    // The pockets are added to the minerals, not put in their place.
    if (host.setting("mg_name") == "indev") {
        for (const Deposit& deposit : pockets) register_deposit(host.registry(), deposit);
    }
    register_deposit(host.registry(), clay);
}

// Arguments out of range are logged and the call returns without touching the map. An area that
// misses the ore's heights, or a band too low for a cluster, ends the call without an error.
void generate_ore(Host& host, const OreScatter& ore, const Area& area, std::uint64_t seed) {
    host.log(LogLevel::action, "WARNING: default.generate_ore is deprecated");
    if (!within_limits(ore, area)) {
        host.log(LogLevel::error, str("default.generate_ore: arguments out of range for ", ore.name));
        return;
    }
    if (area.max.y < ore.height_min || area.min.y > ore.height_max) return;
    Area band = area;
    // An area from -100 to 50 with an ore from -64 to 0 becomes a band from -64 to 0. Everything
    // below works on the band, so the cluster count follows the part that can hold ore and not the
    // whole area.
    band.min.y = std::max(area.min.y, ore.height_min);
    band.max.y = std::min(area.max.y, ore.height_max);
    // Leaves room to draw a corner height: a cluster of edge 3 needs at least four layers.
    if (ore.chunk_size >= band.size().y) return;

    Map& map = host.map();
    const ContentId mineral = host.registry().content_id(ore.name), rock = host.registry().content_id(ore.wherein);
    // Rounded down, and the ore count holds on average rather than exactly: 27 cells for 8 ores
    // give 3, so each cell has one chance in three and a cluster in solid rock gets about 9.
    const int inverse_chance = static_cast<int>(cluster_cells(ore) / ore.ore_per_chunk);
    // The last corner from which a whole cluster still fits. With an edge of 3 and a band ending
    // at 15 it is 13, and the cluster covers 13 to 15.
    const NodePos reach = NodePos{1, 1, 1} * (ore.chunk_size - 1), last = band.max - reach;
    Random random(seed);
    // The fraction is dropped, so an area that expects less than one cluster gets none. The count
    // is 64 bits wide because chunks_per_volume may be 1, which means as many clusters as cells.
    for (auto clusters = static_cast<std::int64_t>(ore.chunks_per_volume * band.volume()); clusters > 0; --clusters) {
        // The draws go y, x, z; a braced list is evaluated from left to right, so the order is
        // fixed. Changing it would move the ores that a given seed yields.
        const int y = random.range(band.min.y, last.y);
        const NodePos corner{random.range(band.min.x, last.x), y, random.range(band.min.z, last.z)};
        for_each_cell({corner, corner + reach}, [&](NodePos pos) {
            // The chance is drawn before the map is read, so each cell uses up one draw whatever
            // it holds. With the tests swapped, the nodes already there would shift all later
            // clusters.
            if (random.one_in(inverse_chance) && map.content(pos) == rock) map.set_node(pos, {mineral});
        });
    }
}

}  // namespace orvane::default_
