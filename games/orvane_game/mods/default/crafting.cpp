/*
 * Keeps the ways to craft, smelt, repair and burn things as constant tables, which
 * register_recipes hands to the Registry when Default is constructed. Tools and storage blocks
 * need several recipes for one material, so their tables hold only names, and loops expand each
 * row into full recipes. The tables are namespace-level objects built in the order they are
 * written, so the shared ingredient names must stay above the tables that copy them.
 */
#include "default/items.h"
#include "default/patterns.h"
#include "platform/text.h"

namespace orvane::default_ {
namespace {

// A name that begins with "group:" lets any item of that group fill the cell, so one recipe serves
// several kinds of wood or stone. A full name asks for that one item.
const std::string wood = "group:wood", stick = "group:stick", stone = "group:stone";
const std::string steel = "default:steel_ingot", book = "default:book", none;

// A pattern of one cell, for recipes that turn a single item into others.
Rows single(const std::string& item) {
    return filled(1, 1, item);
}

// Eight cells of rim around one of centre. The two chests share a wooden rim and differ only in
// the centre: none for the plain one, a steel ingot for the locked one.
Rows ring(const std::string& rim, const std::string& centre) {
    return {{rim, rim, rim}, {rim, centre, rim}, {rim, rim, rim}};
}

// The suffix ends the tool's name and the input is its head. The two need not match: the "mese"
// row makes default:pick_mese from mese crystals, not from the mese block.
const struct {
    std::string suffix, input;
} tool_materials[] = {
    {"wood", wood},
    {"stone", stone},
    {"steel", steel},
    {"bronze", "default:bronze_ingot"},
    {"mese", "default:mese_crystal"},
    {"diamond", "default:diamond"},
};

// Nine of the item make the block, and the block gives them back.
const struct {
    // Both members are strings, so swapping them would still compile and would turn the recipes
    // round. The item comes first, the block second.
    std::string item, block;
} storage_blocks[] = {
    {"default:coal_lump", "default:coalblock"},      {"default:steel_ingot", "default:steelblock"},
    {"default:copper_ingot", "default:copperblock"}, {"default:bronze_ingot", "default:bronzeblock"},
    {"default:gold_ingot", "default:goldblock"},     {"default:diamond", "default:diamondblock"},
    {"default:mese_crystal", "default:mese"},        {"default:obsidian_shard", "default:obsidian"},
    {"default:snow", "default:snowblock"},
};

// A number after the name in an output is the size of the stack made; without one the recipe makes
// a single item. One tree thus gives 4 wood, and those give 16 sticks. Sand and sandstone convert
// four to one and back without loss, and so do clay bricks and the brick block.
const ShapedRecipe shaped_recipes[] = {
    {.output = "default:mese_crystal_fragment 9", .rows = single("default:mese_crystal")},
    {.output = "default:wood 4", .rows = single("default:tree")},
    {.output = "default:junglewood 4", .rows = single("default:jungletree")},
    {.output = "default:stick 4", .rows = single(wood)},
    {.output = "default:fence_wood 2", .rows = filled(3, 2, stick)},
    {.output = "default:sign_wall", .rows = {{wood, wood, wood}, {wood, wood, wood}, {none, stick, none}}},
    {.output = "default:torch 4", .rows = {{"default:coal_lump"}, {stick}}},
    {.output = "default:rail 15", .rows = {{steel, none, steel}, {steel, stick, steel}, {steel, none, steel}}},
    {.output = "default:chest", .rows = ring(wood, none)},
    {.output = "default:chest_locked", .rows = ring(wood, steel)},
    {.output = "default:furnace", .rows = ring(stone, none)},
    {.output = "default:sandstone", .rows = filled(2, 2, "group:sand")},
    {.output = "default:sand 4", .rows = single("default:sandstone")},
    {.output = "default:sandstonebrick 4", .rows = filled(2, 2, "default:sandstone")},
    {.output = "default:clay", .rows = filled(2, 2, "default:clay_lump")},
    {.output = "default:brick", .rows = filled(2, 2, "default:clay_brick")},
    {.output = "default:clay_brick 4", .rows = single("default:brick")},
    {.output = "default:paper", .rows = filled(3, 1, "default:papyrus")},
    {.output = "default:book", .rows = filled(1, 3, "default:paper")},
    {.output = "default:bookshelf", .rows = {{wood, wood, wood}, {book, book, book}, {wood, wood, wood}}},
    {.output = "default:ladder", .rows = {{stick, none, stick}, {stick, stick, stick}, {stick, none, stick}}},
    {.output = "default:stonebrick 4", .rows = filled(2, 2, "default:stone")},
    {.output = "default:desert_stonebrick 4", .rows = filled(2, 2, "default:desert_stone")},
};

// One input gives one output throughout, and iron lumps come out as steel. Bronze has no row, as
// it is mixed from two ingots in register_recipes.
const CookingRecipe cooking_recipes[] = {
    {.output = "default:glass", .input = "group:sand"},
    {.output = "default:obsidian_glass", .input = "default:obsidian_shard"},
    {.output = "default:stone", .input = "default:cobble"},
    {.output = "default:desert_stone", .input = "default:desert_cobble"},
    {.output = "default:steel_ingot", .input = "default:iron_lump"},
    {.output = "default:copper_ingot", .input = "default:copper_lump"},
    {.output = "default:gold_ingot", .input = "default:gold_lump"},
    {.output = "default:clay_brick", .input = "default:clay_lump"},
};

// Burn times stand on their own and do not follow from the ingredients: a tree burns for 30 and
// the four wood made from it for 28 together, while a coal block burns for 370 against 360 for its
// nine lumps.
const FuelRecipe fuels[] = {
    {.input = "group:tree", .burntime = 30},
    {.input = "default:junglegrass", .burntime = 2},
    {.input = "group:leaves", .burntime = 1},
    {.input = "default:cactus", .burntime = 15},
    {.input = "default:papyrus", .burntime = 1},
    {.input = "default:bookshelf", .burntime = 30},
    {.input = "default:fence_wood", .burntime = 15},
    {.input = "default:ladder", .burntime = 5},
    {.input = "group:wood", .burntime = 7},
    {.input = "default:lava_source", .burntime = 60},
    {.input = "default:torch", .burntime = 4},
    {.input = "default:sign_wall", .burntime = 10},
    {.input = "default:chest", .burntime = 30},
    {.input = "default:chest_locked", .burntime = 30},
    {.input = "default:nyancat", .burntime = 1},
    {.input = "default:nyancat_rainbow", .burntime = 1},
    {.input = "default:sapling", .burntime = 10},
    {.input = "default:apple", .burntime = 3},
    {.input = "default:coal_lump", .burntime = 40},
    {.input = "default:coalblock", .burntime = 370},
    {.input = "default:junglesapling", .burntime = 10},
    {.input = "default:grass_1", .burntime = 2},
};

// Makes four tools of one material from five recipes, as the axe has two. The kind and the suffix
// form the output name, so "pick" and "steel" give default:pick_steel.
void register_tool_recipes(Registry& registry, std::string_view suffix, const std::string& head) {
    const auto add = [&](std::string_view kind, Rows rows) {
        registry.register_craft(ShapedRecipe{.output = str("default:", kind, "_", suffix), .rows = std::move(rows)});
    };
    const std::string plain_stick = "default:stick";
    add("pick", {{head, head, head}, {none, stick, none}, {none, stick, none}});
    add("shovel", {{head}, {stick}, {stick}});
    add("axe", {{head, head}, {head, stick}, {none, stick}});
    // The axe again with its head turned to the other side, so that the handle may stand in either
    // column. This handle asks for default:stick by name.
    add("axe", {{head, head}, {plain_stick, head}, {plain_stick, none}});
    add("sword", {{head}, {head}, {stick}});
}

}  // namespace

void register_recipes(Registry& registry) {
    for (const auto& [suffix, input] : tool_materials) register_tool_recipes(registry, suffix, input);
    for (const auto& [item, block] : storage_blocks) {
        registry.register_craft(ShapedRecipe{.output = block, .rows = filled(3, 3, item)});
        // The item's name comes from the table, so the stack is built from a name and a count
        // instead of one string such as "default:wood 4".
        registry.register_craft(ShapedRecipe{.output = {item, 9}, .rows = single(block)});
    }
    for (const ShapedRecipe& recipe : shaped_recipes) registry.register_craft(recipe);
    // Shapeless, so the two ingots may lie in any cells; together they make one bronze ingot.
    registry.register_craft(
        ShapelessRecipe{.output = "default:bronze_ingot", .inputs = {steel, "default:copper_ingot"}});
    registry.register_craft(ToolRepairRecipe{.additional_wear = -0.02});
    for (const CookingRecipe& recipe : cooking_recipes) registry.register_craft(recipe);
    for (const FuelRecipe& fuel : fuels) registry.register_craft(fuel);
}

}  // namespace orvane::default_
