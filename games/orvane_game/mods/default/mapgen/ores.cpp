/*
 * Describes where ores, liquid pockets and clay lie as rows of Deposit, and register_deposit turns
 * each row into an ore definition for the Registry. Nothing is placed here; the rows only set the
 * rules. Names are written without their "default:" prefix, which is added on registration.
 */
#include "default/mapgen/mapgen.h"

namespace orvane::default_ {
namespace {

// Rows name their members, and C++ wants them in the order of declaration, so a new member's place
// matters. Spacing, count and size have no default: a row that left one out would get 0.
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

// An ore may have several rows, for different depths or cluster sizes. Iron's first three bands
// meet without a gap, at -15 and -16 and at -63 and -64, and grow richer downwards: 3 ores in 12
// cubed nodes is one in 576, then 5 in 9 cubed one in 146, then 5 in 7 cubed one in 69. Its fourth
// row adds rarer, larger clusters over the same depths as the third.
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

// The one deposit that lies in sand instead of the default stone. Its 64 nodes fill about half of
// the 125 cells in a cluster's cube.
constexpr Deposit clay{.ore = "clay", .wherein = "sand", .spacing = 15, .count = 64, .size = 5, .from = -10, .to = 0};

// Scarcity is a volume, so the spacing is cubed: 15 becomes one cluster in 3375 nodes.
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

}  // namespace

void register_ores(Host& host) {
    for (const Deposit& deposit : minerals) register_deposit(host.registry(), deposit);
    // With another generator, or none named, the pockets are left out while minerals and clay are
    // still registered.
    if (host.setting("mg_name") == "indev") {
        for (const Deposit& deposit : pockets) register_deposit(host.registry(), deposit);
    }
    register_deposit(host.registry(), clay);
}

}  // namespace orvane::default_
