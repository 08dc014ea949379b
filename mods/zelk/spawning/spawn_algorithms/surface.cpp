/*
 * Judges places on land and puts a mob on the node above the ground, or a spawner into a column of
 * a new chunk. The result tells the caller whether it is done with the place, which is not the
 * same as a mob having been created. The meadow and forest rules only add conditions and then hand
 * over to the unconditional one.
 */
#include "zelk/spawning/position_checks.h"
#include "zelk/spawning/spawn_algorithms/habitats.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::spawning {
namespace {

bool is_day(const Clock& clock) {
    // Both bounds are excluded: 0.20 and 0.75 themselves count as night.
    return clock.time_of_day() > 0.20 && clock.time_of_day() < 0.75;
}

bool is_dark_under_open_sky(Map& map, NodePos pos) {
    // Full sunlight at noon shows that nothing covers the place, the midnight value rules out
    // strong lamps, and the last test wants it dark right now.
    return map.light(pos, noon) == sunlight && map.light(pos, midnight) < 7 && map.light(pos) < 6;
}

bool is_forest(const Runtime& zelk_rtd, NodePos pos) {
    const auto has_near = [&](int radius, std::vector<std::string> names) {
        return !names.empty() && zelk_rtd.map.has_node_near(pos, radius, zelk_rtd.registry.node_set(std::move(names)));
    };
    // A trunk needs leaves as well, while one additional tree node is enough alone. An empty list
    // of those never matches.
    return (has_near(5, {"default:tree"}) && has_near(8, {"default:leaves"})) ||
           has_near(8, zelk_rtd.ZELK_ADDITIONAL_TREE_NODES);
}

}  // namespace

bool zelk_spawner_at_night_spawnfunc(const SpawnContext& context, NodePos ground) {
    if (is_day(context.zelk_rtd.clock)) return true;
    if (!context.is_surface(ground) || !is_dark_under_open_sky(context.zelk_rtd.map, ground.above())) return false;
    context.create_mob(ground.above());
    return true;
}

bool zelk_spawner_at_night_spawner_spawnfunc(const SpawnContext& context, Column column) {
    Runtime& zelk_rtd = context.zelk_rtd;
    const auto surface = zelk_get_surface(zelk_rtd, column.x, column.z, column.min_y, column.max_y);
    // Without a surface a random position in the column serves instead, but not if it is in the
    // air.
    const NodePos pos = surface ? column.at(*surface) : column.draw(zelk_rtd.random);
    if (!surface && zelk_rtd.map.content(pos) == ContentId::air) return false;
    context.create_spawner(pos);
    return true;
}

bool zelk_spawner_big_willow_spawnfunc(const SpawnContext& context, NodePos ground) {
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 2; ++z) {
            const NodePos pos = ground + NodePos{x, 0, z};
            if (!context.is_surface(pos) || !has_room_above(context.zelk_rtd, *context.entry, pos)) return false;
        }
    }
    return zelk_spawner_willow_spawnfunc(context, ground);
}

bool zelk_spawner_in_forrest_spawnfunc(const SpawnContext& context, NodePos ground) {
    return is_forest(context.zelk_rtd, ground) && zelk_spawner_willow_spawnfunc(context, ground);
}

bool zelk_spawner_willow_spawnfunc(const SpawnContext& context, NodePos ground) {
    context.create_mob(ground.above());
    return true;
}

}  // namespace orvane::zelk::spawning
