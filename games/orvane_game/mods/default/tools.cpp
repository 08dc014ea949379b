/*
 * Registers the bare hand and one tool for each pairing of a kind with a material, 4 times 6 or 24
 * in all. The kind decides what is dug, the base time and the damage factor; the material decides
 * speed, reach, wear and base damage. Names, images and capabilities are all derived from the two
 * rows, so a new row brings a whole line of tools.
 */
#include "default/items.h"
#include "platform/text.h"

namespace orvane::default_ {
namespace {

struct Material {
    std::string_view name, adjective;
    double speed;        // of digging, against wood
    int hardest_rating;  // of the ratings 3 (soft) to 1 (hard)
    // Used twice: as the highest level of node the tool digs and as its highest drop level.
    int level;
    int uses;  // on nodes of its own level
    double damage;
};

// Wood and stone stop at rating 2, so the hardest nodes, of rating 1, are left to the materials
// from steel onwards.
constexpr Material materials[] = {
    {.name = "wood", .adjective = "Wooden", .speed = 1, .hardest_rating = 2, .level = 0, .uses = 40, .damage = 1},
    {.name = "stone", .adjective = "Stone", .speed = 1.5, .hardest_rating = 2, .level = 1, .uses = 45, .damage = 2},
    {.name = "steel", .adjective = "Steel", .speed = 2, .hardest_rating = 1, .level = 2, .uses = 50, .damage = 3},
    {.name = "bronze", .adjective = "Bronze", .speed = 2.5, .hardest_rating = 1, .level = 2, .uses = 60, .damage = 3.5},
    {.name = "mese", .adjective = "Mese", .speed = 3, .hardest_rating = 1, .level = 3, .uses = 65, .damage = 4},
    {.name = "diamond", .adjective = "Diamond", .speed = 4, .hardest_rating = 1, .level = 3, .uses = 80, .damage = 5},
};

struct Kind {
    std::string_view name, noun;
    std::string_view digs;
    Seconds dig_time;  // with wood, for the softest rating; each harder one takes that much longer
    // Multiplied by the material's damage: a wooden pickaxe does 1 × 1.25 = 1.25, a diamond sword
    // 5 × 2 = 10.
    double damage_factor;
};

constexpr Kind kinds[] = {
    {.name = "pick", .noun = "Pickaxe", .digs = "cracky", .dig_time = 1.5, .damage_factor = 1.25},
    {.name = "shovel", .noun = "Shovel", .digs = "crumbly", .dig_time = 0.6, .damage_factor = 1},
    {.name = "axe", .noun = "Axe", .digs = "choppy", .dig_time = 1, .damage_factor = 1.5},
    {.name = "sword", .noun = "Sword", .digs = "snappy", .dig_time = 0.3, .damage_factor = 2},
};

// The times are listed from rating 1 to rating 3, so crumbly nodes take 3 seconds at the hardest
// and 1 at the softest. They are written out here and do not follow the formula of the tools.
const ItemDef hand{
    .wield_image = "default_hand.png",
    .tool_capabilities =
        ToolCapabilities{
            .groupcaps = {{.group = "crumbly", .times = {3, 2, 1}, .maxlevel = 0},
                          {.group = "snappy", .times = {3, 1.5, 0.5}, .maxlevel = 0},
                          {.group = "oddly_breakable_by_hand", .times = {4, 2.5, 1}, .maxlevel = 0}},
            .damage_groups = {{"fleshy", 1}},
        },
};

// A steel pickaxe needs 1.5 × 3 / 2 = 2.25 seconds for rating 1, 1.5 for rating 2 and 0.75 for
// rating 3.
GroupCap digging(const Kind& kind, const Material& material) {
    constexpr int softest_rating = 3;
    GroupCap cap{.group = std::string(kind.digs), .uses = material.uses, .maxlevel = material.level};
    // All three slots have to exist before the loop, which may start past the first.
    cap.times.resize(softest_rating);
    // Rating r sits at index r - 1. For stone the loop starts at 2, and the slot of rating 1 keeps
    // the value that resize gave it.
    for (int rating = material.hardest_rating; rating <= softest_rating; ++rating) {
        cap.times[rating - 1] = kind.dig_time * (softest_rating + 1 - rating) / material.speed;
    }
    return cap;
}

// A tool gets a single digging group, that of its kind. The level and damage come from the same
// material row as the speed, so they cannot drift apart between kinds.
ItemDef tool(const Kind& kind, const Material& material) {
    return {.name = str("default:", kind.name, "_", material.name),
            .description = str(material.adjective, " ", kind.noun),
            .inventory_image = str("default_", kind.name, "_", material.name, ".png"),
            .tool_capabilities = ToolCapabilities{.max_drop_level = material.level,
                                                  .groupcaps = {digging(kind, material)},
                                                  .damage_groups = {{"fleshy", material.damage * kind.damage_factor}}}};
}

}  // namespace

void register_tools(Registry& registry) {
    registry.register_tool(hand);
    for (const Kind& kind : kinds) {
        for (const Material& material : materials) registry.register_tool(tool(kind, material));
    }
}

}  // namespace orvane::default_
