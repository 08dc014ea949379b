/*
 * Sets the farming mod up: the constructor registers soils and hoes, then wheat and cotton
 * together with the items and recipes made from them. Each plant goes through register_plant
 * first, and its seed is then put among the drops of a wild grass, so that players can find it.
 * The handlers registered along the way hold a pointer to the Farming object, so it must stay
 * alive and in place as long as they can run.
 */
#include "farming/farming.h"

#include "default/nodes/shapes.h"

namespace orvane::farming {
namespace {

// Digging the grass gives a seed one time in `rarity`, and its usual drop otherwise.
void hide_seed(Registry& registry, std::string_view grass, ItemStack seed, int rarity, ItemStack usual) {
    registry.override_node(grass, [&](NodeDef& def) {
        // The seed has to come first. With at most one item per dig, a seed that comes up leaves
        // no room for the usual drop, which has no rarity and so fills the place whenever the seed
        // fails.
        def.drop = DropTable{.max_items = 1, .items = {{seed, rarity}, {usual}}};
    });
}

void register_wheat(Farming& farming, Registry& registry) {
    farming.register_plant("farming:wheat", {.description = "Wheat seed",
                                             .inventory_image = "farming_wheat_seed.png",
                                             .steps = 8,
                                             .minlight = 13,
                                             .fertility = {"grassland"}});
    registry.register_craftitem(
        {.name = "farming:flour", .description = "Flour", .inventory_image = "farming_flour.png"});
    registry.register_craftitem({.name = "farming:bread",
                                 .description = "Bread",
                                 .inventory_image = "farming_bread.png",
                                 .on_use = item_eat(4)});
    // The vector holds four copies of one name, so a flour takes four wheat.
    registry.register_craft(
        ShapelessRecipe{.output = "farming:flour", .inputs = std::vector<std::string>(4, "farming:wheat")});
    registry.register_craft(CookingRecipe{.output = "farming:bread", .input = "farming:flour", .cooktime = 15});
    // Each size of grass gets the same usual drop, the smallest size, so tall grass does not give
    // a taller item.
    for (int size = 1; size <= default_::grass_sizes; ++size) {
        hide_seed(registry, str("default:grass_", size), "farming:seed_wheat", 5, "default:grass_1");
    }
}

void register_cotton(Farming& farming, Registry& registry) {
    // Cotton lists both kinds of fertility and so sprouts on tilled dirt and on tilled desert
    // sand, while wheat is confined to the first.
    farming.register_plant("farming:cotton", {.description = "Cotton seed",
                                              .inventory_image = "farming_cotton_seed.png",
                                              .steps = 8,
                                              .minlight = 13,
                                              .fertility = {"grassland", "desert"}});
    registry.register_craftitem(
        {.name = "farming:string", .description = "String", .inventory_image = "farming_cotton.png"});
    registry.register_craft(ShapedRecipe{.output = "wool:white", .rows = default_::filled(2, 2, "farming:cotton")});
    hide_seed(registry, "default:junglegrass", "farming:seed_cotton", 8, "default:junglegrass");
}

}  // namespace

ModInfo mod_info() {
    return {.name = std::string(Farming::mod_name), .depends = {"default", "wool"}, .load = construct_mod<Farming>};
}

// water_ is built from registry_, which works because the class declares registry_ before it;
// members are initialized in order of declaration, not in the order written here.
Farming::Farming(Host& host)
    : host_(host), registry_(host.registry()), map_(host.map()), water_(registry_.node_set({"group:water"})) {
    register_soils();
    register_hoes();
    register_wheat(*this, registry_);
    register_cotton(*this, registry_);
}

}  // namespace orvane::farming
