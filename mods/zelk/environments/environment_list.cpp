#include "zelk/environments/environment_list.h"

namespace orvane::zelk {
namespace {

using Nodes = std::vector<std::string>;

Nodes joined(std::initializer_list<Nodes> lists) {
    Nodes all;
    for (const Nodes& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

Nodes air_and_growth() {
    return joined({{"air"}, zelk_env_placable_items(), zelk_env_plants(), zelk_env_flowers()});
}

// Crops, shrubs and flames too: a mob that is loaded outside its medium is lost.
Nodes walking_room() {
    return joined({air_and_growth(),
                   {"default:dry_shrub", "default:junglesapling", "group:plant", "group:seed", "fire:basic_flame"}});
}

Nodes soil() {
    return {"default:dirt_with_grass", "default:dirt_with_grass_footsteps", "default:dirt"};
}

Nodes water() {
    return {"default:water_source", "default:water_flowing"};
}

// Whatever can be dug, which is all that lands, sea beds and buildings are made of, and what grows on them.
Nodes any_ground() {
    return {"group:crumbly", "group:cracky", "group:choppy", "group:snappy"};
}

EnvironmentDescription on_any_ground() {
    return {.media = walking_room()};
}

// Grazers seek out grass, but take no harm from the floor of a pen.
EnvironmentDescription env_meadow() {
    return {.media = walking_room(),
            .surfaces = Surfaces{.good = soil(), .possible = {"group:crumbly", "group:cracky", "group:wood"}}};
}

EnvironmentDescription env_on_ground_2() {
    const Nodes rock{"default:stone",
                     "default:gravel",
                     "default:cobble",
                     "default:mossycobble",
                     "default:desert_stone",
                     "default:stone_with_coal",
                     "default:stone_with_iron",
                     "default:stone_with_copper",
                     "default:stone_with_mese",
                     "default:stone_with_gold",
                     "default:stone_with_diamond"};
    return {.media = air_and_growth(), .surfaces = Surfaces{.good = joined({soil(), rock})}};
}

// The node under a flyer or swimmer counts as its surface, so the medium must be a good one. A bird's spawner tests
// the land or sea that it is to fly over.
EnvironmentDescription afloat_in(const Nodes& media, double min_height, double max_height) {
    return {.media = media,
            .surfaces = Surfaces{.good = joined({media, water(), any_ground()})},
            .min_height_above_ground = min_height,
            .max_height_above_ground = max_height};
}

}  // namespace

Nodes zelk_env_placable_items() {
    return {"default:rail", "default:ladder", "default:torch", "default:sign_wall"};
}

Nodes zelk_env_plants() {
    return {"default:junglegrass", "default:papyrus", "default:sapling", "default:apple",  "default:grass_1",
            "default:grass_2",     "default:grass_3", "default:grass_4", "default:grass_5"};
}

Nodes zelk_env_flowers() {
    return {"flowers:dandelion_white", "flowers:dandelion_yellow",
            "flowers:geranium",        "flowers:rose",
            "flowers:tulip",           "flowers:viola"};
}

namespace environment {

bool register_(Runtime& zelk_rtd, std::string_view id, EnvironmentDescription description) {
    if (zelk_rtd.environment_list.contains(id)) return false;
    Registry& registry = zelk_rtd.registry;
    const Surfaces surfaces = description.surfaces.value_or(Surfaces{});
    const NodeSet& media = registry.node_set(description.media);
    zelk_rtd.environment_list.emplace(id, Environment{std::move(description), media, registry.node_set(surfaces.good),
                                                      registry.node_set(surfaces.possible)});
    return true;
}

void register_descriptions(Runtime& zelk_rtd) {
    register_(zelk_rtd, "flight_1", afloat_in({"air"}, 6, 24));
    register_(zelk_rtd, "meadow", env_meadow());
    register_(zelk_rtd, "on_ground_1", on_any_ground());
    register_(zelk_rtd, "on_ground_2", env_on_ground_2());
    register_(zelk_rtd, "open_waters", afloat_in(water(), -20, 1));
    register_(zelk_rtd, "shallow_waters", afloat_in(water(), -10, 1));
    register_(zelk_rtd, "deep_water", afloat_in(water(), -50, -15));
    register_(zelk_rtd, "simple_air", on_any_ground());
}

}  // namespace environment
}  // namespace orvane::zelk
