/*
 * Registers the hoes and turns untilled ground into dry soil when one is used. A table of
 * materials feeds register_hoe, which makes the tool and its recipe and ties the number of uses to
 * the tool's handler. That handler calls hoe_on_use, which looks up the pointed node in the soil
 * map filled by register_soils.
 */
#include "farming/farming.h"

namespace orvane::farming {
namespace {

struct HoeMaterial {
    std::string_view name, adjective;
    const char* item;
    int max_uses;
};

constexpr HoeMaterial hoe_materials[] = {
    {.name = "wood", .adjective = "Wooden", .item = "group:wood", .max_uses = 30},
    {.name = "stone", .adjective = "Stone", .item = "group:stone", .max_uses = 60},
    {.name = "steel", .adjective = "Steel", .item = "default:steel_ingot", .max_uses = 180},
    {.name = "bronze", .adjective = "Bronze", .item = "default:bronze_ingot", .max_uses = 240},
};

}  // namespace

void Farming::register_hoes() {
    // The names are bound by position, so they must keep the order of HoeMaterial's fields.
    for (const auto& [name, adjective, item, max_uses] : hoe_materials) {
        register_hoe(str("farming:hoe_", name), {.description = str(adjective, " Hoe"),
                                                 .inventory_image = str("farming_hoe_", name, ".png"),
                                                 .recipe = {{item, item}, {"", "group:stick"}, {"", "group:stick"}},
                                                 .max_uses = max_uses});
    }
}

void Farming::register_hoe(std::string_view name, const HoeDef& def) {
    // The number of uses is copied, since the handler lives on after def may be gone.
    const auto till = [this, uses = def.max_uses](ItemStack& hoe, const Player& user, const PointedThing& pointed) {
        hoe_on_use(hoe, user, pointed, uses);
    };
    registry_.register_tool({.name = std::string(name),
                             .description = def.description,
                             .inventory_image = def.inventory_image,
                             .on_use = till});
    registry_.register_craft(ShapedRecipe{.output = name, .rows = def.recipe});
}

bool Farming::hoe_on_use(ItemStack& hoe, const Player&, const PointedThing& pointed, int uses) {
    const NodePos pos = pointed.under;
    if (!pointed.is_node() || map_.content(pos.above()) != ContentId::air) return false;
    const auto found = soil.find(map_.content(pos));
    // Dry and wet soil are in the map as well, and it is their rating of 2 or 3 that stops a hoe
    // from tilling them again.
    if (found == soil.end() || rating(pos, "soil") != soil_untilled) return false;

    map_.set_node(pos, {found->second.dry});
    host_.play_sound({.name = "default_dig_crumbly", .gain = 0.5}, pos.center());
    // Reached only when ground was tilled, so a failed use costs nothing. A hoe of 30 uses takes
    // 1/29 of max_wear each time and so is about worn out after 29, leaving the last use to finish
    // it. For 1 use or fewer the divisor would be zero or negative, so a single tilling adds more
    // than the whole of max_wear.
    registry_.add_wear(hoe, uses > 1 ? max_wear / (uses - 1.0) : max_wear + 1);
    return true;
}

}  // namespace orvane::farming
