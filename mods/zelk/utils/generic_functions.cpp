/*
 * Answers questions about the map by reading it node by node. Distances up and down a column are
 * counted as a run of matching nodes by run_length, and some callers then look at the node that
 * ended the run. The two light questions share one scan of a cube, and the line of sight samples
 * points along a line. Nothing is kept between calls, so an answer holds only for the map as it is
 * at that moment.
 */
#include "zelk/utils/generic_functions.h"

#include <algorithm>
#include <limits>

#include "zelk/utils/geometry.h"
#include "zelk/utils/text.h"

namespace orvane::zelk {
namespace {

constexpr NodePos upward{0, 1, 0};
constexpr NodePos downward{0, -1, 0};
constexpr int unbounded = std::numeric_limits<int>::max();  // such a scan ends at the edge of the loaded map

bool is_air(ContentId id) {
    return id == ContentId::air;
}

// Counts from `pos` itself, so a first node that does not belong gives 0. The node at `pos +
// direction * length` is then the one that ended the run, unless the limit did.
int run_length(const Map& map, NodePos pos, NodePos direction, int limit, auto belongs) {
    int length = 0;
    while (length < limit && belongs(map.content(pos + direction * length))) ++length;
    return length;
}

// Starts inside out, so that the first air node sets both ends; without one, the range stays that
// way.
struct LightRange {
    int min = sunlight;
    int max = 0;
};

LightRange light_around(Map& map, NodePos center, int distance, double daytime) {
    const Area cube = Area::around(center, distance);
    LightRange range;
    for (int y = cube.min.y; y <= cube.max.y; ++y) {
        for (int z = cube.min.z; z <= cube.max.z; ++z) {
            for (int x = cube.min.x; x <= cube.max.x; ++x) {
                if (!is_air(map.content({x, y, z}))) continue;
                // Air whose light is unknown counts as dark, which pulls the minimum down to 0.
                const int light = map.light({x, y, z}, daytime).value_or(0);
                range = {std::min(range.min, light), std::max(range.max, light)};
            }
        }
    }
    return range;
}

}  // namespace

bool entity_at_loaded_pos(const Services& zelk_rtd, Vec3 pos, std::string_view mobname) {
    if (zelk_rtd.map.content(to_node(pos)) != ContentId::ignore) return true;
    zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: ", mobname, " spawned at unloaded pos! : ", printpos(pos));
    return false;
}

bool zelk_is_walkable(const Services& zelk_rtd, ContentId id) {
    const NodeDef* def = zelk_rtd.registry.node_def(id);
    return def && !def->walkable;
}

int zelk_max_light_around(const Services& zelk_rtd, NodePos pos, int distance, double daytime) {
    return light_around(zelk_rtd.map, pos, distance, daytime).max;
}

int zelk_min_light_around(const Services& zelk_rtd, NodePos pos, int distance, double daytime) {
    return light_around(zelk_rtd.map, pos, distance, daytime).min;
}

bool zelk_line_of_sight(const Services& zelk_rtd, Vec3 from, Vec3 to, const NodeSet* medium) {
    const double distance = zelk_calc_distance(from, to);
    const Vec3 direction = zelk_get_direction(from, to);
    // The node at `from` is not sampled unless a later step falls into it again. A distance of 3.7
    // is sampled at 1, 2 and 3, and one below 1 not at all, which leaves the view clear.
    for (int step = 1; step <= distance; ++step) {
        const ContentId node = zelk_rtd.map.content(to_node(from + direction * step));
        if (medium && medium->contains(node)) continue;
        const NodeDef* def = zelk_rtd.registry.node_def(node);
        if (!def || !def->sunlight_propagates) return false;
    }
    return true;
}

bool zelk_air_above(const Services& zelk_rtd, NodePos pos, int height) {
    // The limit equals the number needed, so the scan reads no further than it must. A height of 0
    // still asks for one air node, while -1 asks for none and is true at once.
    const int needed = height < 0 ? 0 : std::max(height, 1);
    return run_length(zelk_rtd.map, pos.above(), upward, needed, is_air) == needed;
}

int zelk_ground_distance(const Services& zelk_rtd, NodePos pos, const NodeSet& media, int max_check_height) {
    return run_length(zelk_rtd.map, pos, downward, max_check_height, [&](ContentId id) { return media.contains(id); });
}

int zelk_surface_distance(const Services& zelk_rtd, NodePos pos) {
    return run_length(zelk_rtd.map, pos, downward, max_column_scan, is_air);
}

int zelk_air_distance(const Services& zelk_rtd, NodePos pos) {
    const auto is_water = [&](ContentId id) { return zelk_rtd.water.contains(id); };
    const int depth = run_length(zelk_rtd.map, pos, upward, unbounded, is_water);
    // Tells a surface from a ceiling: three water nodes under air give 3, under stone -1. If `pos`
    // is already air, the result is 0.
    return is_air(zelk_rtd.map.content(pos.above(depth))) ? depth : -1;
}

bool zelk_above_water(const Services& zelk_rtd, NodePos pos) {
    const int height = run_length(zelk_rtd.map, pos, downward, unbounded, is_air);
    return zelk_rtd.water.contains(zelk_rtd.map.content(pos.below(height)));
}

std::optional<int> zelk_get_sunlight_surface(const Services& zelk_rtd, int x, int z, int min_y, int max_y) {
    for (int y = min_y; y <= max_y; ++y) {
        if (zelk_rtd.map.content({x, y, z}) == zelk_rtd.dirt_with_grass) return y;
    }
    return std::nullopt;
}

std::optional<int> zelk_get_surface(const Services& zelk_rtd, int x, int z, int min_y, int max_y) {
    if (const SurfaceQuery* query = zelk_rtd.host.surface_query()) return query->surface({x, min_y, z}, max_y - min_y);
    // The node at `min_y` serves only as possible ground, so the lowest y this scan can return is
    // `min_y + 1`. With stone at 4 and air at 5, it returns 5. Air above an unloaded node is
    // passed over, since what lies there is unknown.
    ContentId below = zelk_rtd.map.content({x, min_y, z});
    for (int y = min_y + 1; y <= max_y; ++y) {
        const ContentId here = zelk_rtd.map.content({x, y, z});
        if (is_air(here) && !is_air(below) && below != ContentId::ignore) return y;
        below = here;
    }
    return std::nullopt;
}

}  // namespace orvane::zelk
