/*
 * Finds places ten nodes above the ground for flying mobs and their spawners. Both spawn functions
 * take the height from the same search, but only the one for mobs asks for free air there.
 */
#include "zelk/spawning/spawn_algorithms/habitats.h"
#include "zelk/utils/generic_functions.h"
#include "zelk/utils/text.h"

namespace orvane::zelk::spawning {
namespace {

constexpr int air_height = 10;  // both below a bird and above it

std::optional<NodePos> zelk_random_air_y_pos(const Services& zelk_rtd, Column column) {
    const auto [x, z, min_y, max_y] = column;
    // Ground up to ten nodes below the column still counts: for a column from 0 to 20, a surface
    // at -6 gives 4, one at 5 gives 15, and one at 10 gives nothing, as 20 is not below max_y.
    auto surface = zelk_get_surface(zelk_rtd, x, z, min_y, max_y);
    if (!surface) surface = zelk_get_surface(zelk_rtd, x, z, min_y - air_height, max_y);
    // Without any ground the height is counted from min_y, provided there is air.
    if (!surface && zelk_rtd.map.content(column.at(min_y)) != ContentId::air) return std::nullopt;
    const int y = surface.value_or(min_y) + air_height;
    return y < max_y ? std::optional(column.at(y)) : std::nullopt;
}

}  // namespace

std::optional<NodePos> air_pos_above(const SpawnContext& context, NodePos pos) {
    return zelk_random_air_y_pos(context.zelk_rtd, {pos.x, pos.z, pos.y, pos.y + 2 * air_height});
}

bool zelk_spawner_air_above_grass_spawnfunc(const SpawnContext& context, NodePos pos) {
    const Runtime& zelk_rtd = context.zelk_rtd;
    const auto aloft = air_pos_above(context, pos);
    if (!aloft) return false;
    // The height comes from the ground alone, so the node up there can be anything.
    if (const ContentId node = zelk_rtd.map.content(*aloft); node != ContentId::air) {
        zelk_rtd.zelk_print("ZELK: invalid pos: ", printpos(aloft->center()), " ",
                            zelk_rtd.registry.content_name(node));
        return false;
    }
    if (!zelk_air_above(zelk_rtd, *aloft, air_height)) return false;
    context.create_mob(*aloft);
    return true;
}

bool zelk_spawner_air_above_grass_spawner_spawnfunc(const SpawnContext& context, Column column) {
    const auto pos = zelk_random_air_y_pos(context.zelk_rtd, column);
    return pos && context.create_spawner(*pos);
}

}  // namespace orvane::zelk::spawning
