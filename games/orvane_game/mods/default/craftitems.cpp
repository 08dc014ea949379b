/*
 * Defines the plain materials that players carry, such as lumps, ingots and paper, and registers
 * them from one table. These items have no behaviour of their own here; they matter as inputs and
 * outputs of the recipes in crafting.cpp, which refer to them by the same name strings.
 */
#include "default/items.h"

namespace orvane::default_ {
namespace {

// A name changed here must change in the recipe tables too, since nothing but the text links them.
// Only the stick has a group, which is what lets it fill the "group:stick" cells of the tool,
// torch and ladder recipes. The other items are asked for by their full names.
const ItemDef craftitems[] = {
    {.name = "default:stick", .description = "Stick", .inventory_image = "default_stick.png", .groups = {{"stick", 1}}},
    {.name = "default:paper", .description = "Paper", .inventory_image = "default_paper.png"},
    {.name = "default:book", .description = "Book", .inventory_image = "default_book.png"},
    {.name = "default:coal_lump", .description = "Coal Lump", .inventory_image = "default_coal_lump.png"},
    {.name = "default:iron_lump", .description = "Iron Lump", .inventory_image = "default_iron_lump.png"},
    {.name = "default:copper_lump", .description = "Copper Lump", .inventory_image = "default_copper_lump.png"},
    {.name = "default:mese_crystal", .description = "Mese Crystal", .inventory_image = "default_mese_crystal.png"},
    {.name = "default:gold_lump", .description = "Gold Lump", .inventory_image = "default_gold_lump.png"},
    {.name = "default:diamond", .description = "Diamond", .inventory_image = "default_diamond.png"},
    {.name = "default:clay_lump", .description = "Clay Lump", .inventory_image = "default_clay_lump.png"},
    {.name = "default:steel_ingot", .description = "Steel Ingot", .inventory_image = "default_steel_ingot.png"},
    {.name = "default:copper_ingot", .description = "Copper Ingot", .inventory_image = "default_copper_ingot.png"},
    {.name = "default:bronze_ingot", .description = "Bronze Ingot", .inventory_image = "default_bronze_ingot.png"},
    {.name = "default:gold_ingot", .description = "Gold Ingot", .inventory_image = "default_gold_ingot.png"},
    {.name = "default:mese_crystal_fragment",
     .description = "Mese Crystal Fragment",
     .inventory_image = "default_mese_crystal_fragment.png"},
    {.name = "default:clay_brick", .description = "Clay Brick", .inventory_image = "default_clay_brick.png"},
    {.name = "default:obsidian_shard",
     .description = "Obsidian Shard",
     .inventory_image = "default_obsidian_shard.png"},
};

}  // namespace

// Adding a row to the table is enough to register a new item.
void register_craftitems(Registry& registry) {
    for (const ItemDef& item : craftitems) registry.register_craftitem(item);
}

}  // namespace orvane::default_
