// These spawners may stand in solid rock: they look for floors around themselves.
#include "zelk/spawning/position_checks.h"
#include "zelk/spawning/spawn_algorithms/habitats.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::spawning {
namespace {

constexpr int brightest_shadow = 6;

bool is_in_sunlit_open_air(const Services& zelk_rtd, NodePos pos) {
    constexpr int roomiest_cave = 60;
    return count_around(zelk_rtd, pos, zelk_rtd.registry.node_set({"air", "ignore"})) > roomiest_cave &&
           zelk_min_light_around(zelk_rtd, pos, 2, noon) > brightest_shadow;
}

}  // namespace

bool zelk_spawner_deep_large_caves_spawnfunc(const SpawnContext& context, NodePos ground) {
    if (!context.is_surface(ground) || ground.y > *context.entry->min_depth) return false;
    context.create_mob(ground.above());
    return true;
}

bool zelk_spawner_deep_large_caves_spawner_spawnfunc(const SpawnContext& context, Column column) {
    const NodePos pos = column.draw(context.zelk_rtd.random);
    if (pos.y > *context.entry->min_depth) return false;
    context.create_spawner(pos);
    return true;
}

bool zelk_spawner_in_shadows_spawnfunc(const SpawnContext& context, NodePos ground) {
    if (!context.is_surface(ground)) return false;
    // No time of day is brighter than noon, so what is dark then is dark all day.
    if (zelk_max_light_around(context.zelk_rtd, ground.above(), 1, noon) > brightest_shadow) return false;
    context.create_mob(ground.above());
    return true;
}

bool zelk_spawner_in_shadows_spawner_spawnfunc(const SpawnContext& context, Column column) {
    const NodePos pos = column.draw(context.zelk_rtd.random);
    if (is_in_sunlit_open_air(context.zelk_rtd, pos)) return false;
    context.create_spawner(pos);
    return true;
}

}  // namespace orvane::zelk::spawning
