/*
 * Registers items that other mods refer to by name: wool nodes that also serve as fuel, two tools,
 * and a table of plain craft items. register_materials does it in one pass at load, turning each
 * row of the table into an item definition through item_of. Adding a craft item therefore takes
 * one new row and a picture whose file name follows from the row's name.
 */
#include "animalmaterials/animalmaterials.h"

#include "platform/host.h"

namespace orvane::animalmaterials {
namespace {

constexpr std::string_view version = "0.0.7";

// The views point to string literals, so a row owns no text; item_of copies it into the
// definition.
struct Material {
    // Used twice: "fur" gives the item "animalmaterials:fur" and the picture
    // "animalmaterials_fur.png". The wolves' kill_result spells out the full item name, so
    // renaming that row would break it.
    std::string_view name;
    std::string_view description;
    // Holds for a row that names no limit of its own, such as bone.
    int stack_max = 25;
    // Without a value the item cannot be eaten at all, which is not the same as 0. A negative
    // value costs hit points: toxic meat takes 5.
    std::optional<double> eaten_for;  // hit points
    bool is_meat = false;
};

constexpr Material materials[] = {
    {.name = "lasso", .description = "Lasso", .stack_max = 10},
    {.name = "net", .description = "Net", .stack_max = 10},
    {.name = "meat_raw", .description = "Raw meat", .eaten_for = 1, .is_meat = true},
    {.name = "feather", .description = "Feather"},
    {.name = "milk", .description = "Milk", .stack_max = 10, .eaten_for = 1},
    {.name = "glass", .description = "Empty glass"},
    {.name = "egg", .description = "Egg", .stack_max = 10},
    {.name = "egg_big", .description = "Egg (big)", .stack_max = 5},
    {.name = "bone", .description = "Bone"},
    {.name = "scale_golden", .description = "Scale (golden)"},
    {.name = "scale_white", .description = "Scale (white)"},
    {.name = "scale_grey", .description = "Scale (grey)"},
    {.name = "scale_blue", .description = "Scale (blue)"},

    {.name = "meat_beef", .description = "Beef (raw)", .eaten_for = 1, .is_meat = true},
    {.name = "meat_lamb", .description = "Lamb (raw)", .eaten_for = 1, .is_meat = true},
    {.name = "meat_venison", .description = "Venison (raw)", .eaten_for = 1, .is_meat = true},
    {.name = "meat_undead", .description = "Meat (not quite dead)", .eaten_for = -2, .is_meat = true},
    {.name = "meat_toxic", .description = "Toxic meat", .eaten_for = -5, .is_meat = true},
    {.name = "fish_clownfish", .description = "Fish (clownfish)", .eaten_for = 1, .is_meat = true},
    {.name = "fish_bluewhite", .description = "Fish (blue white)", .eaten_for = 1, .is_meat = true},
    {.name = "fish_shark", .description = "Fish (shark)", .eaten_for = 1, .is_meat = true},

    {.name = "coat_cattle", .description = "Cattle coat"},
    {.name = "deer_horns", .description = "Deer horns"},
    {.name = "fur_deer", .description = "Deer fur"},
    {.name = "fur", .description = "Fur"},
    {.name = "shark_tooth", .description = "Shark tooth"},
    {.name = "shark_skin", .description = "Shark skin"},
    {.name = "contract", .description = "Contract", .stack_max = 10},
    {.name = "saddle", .description = "Saddle", .stack_max = 1},
};

// The "wool" group ties these nodes to the scissors, whose capabilities name the same group.
void register_wool(Registry& registry) {
    for (const std::string_view colour : {"white", "grey", "brown", "black"}) {
        registry.register_node({
            .name = str("animalmaterials:wool_", colour),
            .description = str("Wool (", colour, ")"),
            .tiles = {str("animalmaterials_wool_", colour, ".png")},
            .groups = {{"snappy", 3}, {"wool", 1}},
        });
    }
    // A colour has to stand in both lists: one missing here would be wool without a fuel recipe.
    for (const std::string_view colour : {"black", "white", "grey", "brown"}) {
        registry.register_craft(FuelRecipe{.input = str("animalmaterials:wool_", colour), .burntime = 2});
    }
}

// Tools need capabilities, which a Material row cannot express, so they are written out here. The
// sword lists 12 for its special damage but only 2 for "fleshy", the group that wolves carry.
void register_tools(Registry& registry) {
    registry.register_tool({
        .name = "animalmaterials:scissors",
        .description = "Scissors",
        .inventory_image = "animalmaterials_scissors.png",
        .tool_capabilities = ToolCapabilities{.groupcaps = {{.group = "wool", .uses = 20, .maxlevel = 1}}},
    });
    // The monsters' armour spells this kind of damage in both ways.
    registry.register_tool({
        .name = "animalmaterials:sword_deamondeath",
        .description = "Sword (Deamondeath)",
        .inventory_image = "animalmaterials_sword_deamondeath.png",
        .tool_capabilities = ToolCapabilities{.damage_groups = {{"fleshy", 2}, {"deamon", 12}, {"daemon", 12}}},
    });
}

ItemDef item_of(const Material& material) {
    ItemDef item{
        .name = str("animalmaterials:", material.name),
        .description = std::string(material.description),
        .inventory_image = str("animalmaterials_", material.name, ".png"),
        .stack_max = material.stack_max,
    };
    // This assignment replaces the whole group list, so it must come before "eatable" is added.
    // Raw meat ends up with both groups, milk with "eatable" only, and bone with neither.
    if (material.is_meat) item.groups = {{"meat", 1}};
    if (material.eaten_for) {
        item.groups = item.groups.with("eatable", 1);
        item.on_use = item_eat(*material.eaten_for);
    }
    return item;
}

void register_materials(Host& host) {
    register_wool(host.registry());
    register_tools(host.registry());
    for (const Material& material : materials) host.registry().register_craftitem(item_of(material));
    host.print(str("animalmaterials mod version ", version, " loaded"));
}

}  // namespace

ModInfo mod_info() {
    return {.name = "animalmaterials", .load = run_mod<register_materials>};
}

}  // namespace orvane::animalmaterials
