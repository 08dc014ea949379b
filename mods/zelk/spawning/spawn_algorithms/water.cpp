/*
 * Finds water for swimming mobs and their spawners, in a deep and a shallow band that differ only
 * in their `Waters` values. Mobs are sought in a column built around the given position, spawners
 * in the column of the new chunk. Both searches go through `find_water`, so a change there affects
 * both.
 */
#include <algorithm>

#include "zelk/spawning/population.h"
#include "zelk/spawning/position_checks.h"
#include "zelk/spawning/spawn_algorithms/habitats.h"

namespace orvane::zelk::spawning {
namespace {

struct Waters {
    // Both are y values, so `min_depth` is the upper bound: deep water lies between -20 and -50.
    int min_depth, max_depth;
    int enough_water;  // nodes among the 125 around
    bool coastal = false;
};

constexpr Waters deep{.min_depth = DEEP_WATER_MIN_DEPTH, .max_depth = DEEP_WATER_MAX_DEPTH, .enough_water = 32};
constexpr Waters shallow{
    .min_depth = SHALLOW_WATER_MIN_DEPTH, .max_depth = SHALLOW_WATER_MAX_DEPTH, .enough_water = 22, .coastal = true};

std::optional<NodePos> find_water(const Services& zelk_rtd, Column column, const Waters& waters) {
    const auto pos = spawner_get_water_pos(zelk_rtd, column, waters.min_depth, waters.max_depth);
    // Reaching the number exactly is enough: with 32 water nodes around it a deep position passes,
    // with 31 it is dropped.
    return pos && count_around(zelk_rtd, *pos, zelk_rtd.water) >= waters.enough_water ? pos : std::nullopt;
}

bool is_near_coast(const Services& zelk_rtd, NodePos pos) {
    return zelk_rtd.map.has_node_near(pos, 10, zelk_rtd.registry.node_set({"default:dirt", "default:dirt_with_grass"}));
}

bool spawn_swimmer(const SpawnContext& context, NodePos near, const Waters& waters) {
    const Runtime& zelk_rtd = context.zelk_rtd;
    // The deepest y turned into a distance, 50 for deep water. From a node at y -30 the column
    // runs from -80 up to 0, because the upper end, 20, is cut to sea level.
    const int reach = -waters.max_depth;
    const auto pos = find_water(zelk_rtd, {near.x, near.z, near.y - reach, std::min(0, near.y + reach)}, waters);
    // The mob is created last, one node above the position found, once the other tests have
    // passed. If creation fails the result is false, so a spawner tries again.
    return pos && (!waters.coastal || is_near_coast(zelk_rtd, *pos)) &&
           !position_in_use(zelk_rtd, pos->center(), *context.entry) &&
           !population_density_limit(zelk_rtd, pos->center(), *context.entry) && context.create_mob(pos->above());
}

bool place_spawner(const SpawnContext& context, Column column, const Waters& waters) {
    const Runtime& zelk_rtd = context.zelk_rtd;
    // Water that only begins on top of the column is for the chunk above.
    if (zelk_rtd.map.find_nodes({column.at(column.min_y), column.at(column.max_y)}, zelk_rtd.water).empty()) {
        return false;
    }
    // The coast is not looked for here; `spawn_swimmer` does that for each shallow water mob.
    const auto pos = find_water(zelk_rtd, column, waters);
    return pos && context.create_spawner(*pos);
}

}  // namespace

bool zelk_spawner_deep_water_spawnfunc(const SpawnContext& context, NodePos pos) {
    return spawn_swimmer(context, pos, deep);
}

bool zelk_spawner_deep_water_spawner_spawnfunc(const SpawnContext& context, Column column) {
    return place_spawner(context, column, deep);
}

bool zelk_spawner_in_shallow_water_spawnfunc(const SpawnContext& context, NodePos pos) {
    return spawn_swimmer(context, pos, shallow);
}

bool zelk_spawner_in_shallow_water_spawner_spawnfunc(const SpawnContext& context, Column column) {
    return place_spawner(context, column, shallow);
}

}  // namespace orvane::zelk::spawning
