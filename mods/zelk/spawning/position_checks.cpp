/*
 * Answers what the spawn functions ask about a place, by handing the judgement to the environment
 * code or by reading nodes from the map. The water search first finds the bed and the surface of a
 * column, then draws a height between them.
 */
#include "zelk/spawning/position_checks.h"

#include <algorithm>

#include "zelk/environments/environment.h"
#include "zelk/utils/generic_functions.h"
#include "zelk/utils/text.h"

namespace orvane::zelk::spawning {

PositionQuality pos_quality(const Services& zelk_rtd, const SpawnData& entry, NodePos pos) {
    return environment::pos_quality(zelk_rtd, pos.center(), {full_node_box, entry.environment});
}

bool is_safe(const Services& zelk_rtd, const SpawnData& entry, NodePos pos, const LimitsTable& limits) {
    return environment::evaluate_state(pos_quality(zelk_rtd, entry, pos), limits);
}

bool has_room_above(const Services& zelk_rtd, const SpawnData& entry, NodePos pos) {
    return !entry.height || zelk_air_above(zelk_rtd, pos, *entry.height);
}

int count_around(const Services& zelk_rtd, NodePos pos, const NodeSet& nodes) {
    const Area cube = Area::around(pos, 2);
    int count = 0;
    for (int z = cube.min.z; z <= cube.max.z; ++z) {
        for (int y = cube.min.y; y <= cube.max.y; ++y) {
            for (int x = cube.min.x; x <= cube.max.x; ++x) count += nodes.contains(zelk_rtd.map.content({x, y, z}));
        }
    }
    return count;
}

std::optional<NodePos> spawner_get_water_pos(const Services& zelk_rtd, Column column, int min_depth, int max_depth) {
    // Depths are heights here, so max_depth is the lower bound and min_depth the upper one.
    if (max_depth > column.max_y || min_depth < column.min_y) return std::nullopt;
    NodeSet open = zelk_rtd.water;
    open.insert(ContentId::air);
    // With a max_y of 10, an open height of 20 and a depth of 9, the bed is at -9 and the surface
    // at 0; a max_depth of -5 and a min_depth of -2 then leave -5 to -2.
    const int open_height = zelk_ground_distance(zelk_rtd, column.at(column.max_y), open, column.max_y - column.min_y);
    const int ground_level = column.max_y - open_height + 1;
    const int depth = zelk_air_distance(zelk_rtd, column.at(ground_level));
    if (depth <= 0) return std::nullopt;

    const int surface = ground_level + depth;
    const int lowest = std::max(ground_level, max_depth), highest = std::min(surface, min_depth);
    // The bed lies below the surface here, so this happens only when max_depth is above the
    // surface.
    if (lowest > surface) {
        zelk_rtd.zelk_print("ZELK: WD:", depth, " GD: ", open_height);
        zelk_rtd.zelk_print("ZELK: MAXD:", max_depth, " ", column.min_y, "<->", column.max_y);
        zelk_rtd.zelk_print("ZELK: zelk_spawner_get_water_pos GL: ", ground_level, " WDPT: ", depth,
                            " WSP: ", printpos(column.at(surface).center()));
    }
    if (lowest >= highest) return std::nullopt;
    return column.at(zelk_rtd.random.range(lowest, highest));
}

}  // namespace orvane::zelk::spawning
