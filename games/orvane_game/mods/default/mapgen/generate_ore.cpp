/*
 * Places clusters of ore straight into the map: checks the arguments, cuts the area to the ore's
 * heights, then draws cluster corners and replaces matching rock cell by cell. The seed fixes the
 * sequence of draws.
 */
#include "default/mapgen/generate_ore.h"

#include <algorithm>
#include <limits>

#include "default/mapgen/cells.h"

namespace orvane::default_ {
namespace {

// Computed as a double, so that a huge edge cannot overflow before within_limits compares the cube
// with the largest int.
double cluster_cells(const OreScatter& ore) {
    const double edge = ore.chunk_size;
    return edge * edge * edge;
}

bool within_limits(const OreScatter& ore, const Area& area) {
    if (!in_world(area.min) || !in_world(area.max)) return false;
    const bool fits = ore.chunk_size <= std::min(area.size().x, area.size().z);
    // At least one ore and no more than the cube holds also rules out an edge of zero or less, and
    // keeps inverse_chance at 1 or above.
    const bool fillable = ore.ore_per_chunk >= 1 && ore.ore_per_chunk <= cluster_cells(ore) &&
                          cluster_cells(ore) <= std::numeric_limits<int>::max();
    return fits && fillable && ore.chunks_per_volume >= 0 && ore.chunks_per_volume <= 1;
}

}  // namespace

void generate_ore(Host& host, const OreScatter& ore, const Area& area, std::uint64_t seed) {
    host.log(LogLevel::action, "WARNING: default.generate_ore is deprecated");
    if (!within_limits(ore, area)) {
        host.log(LogLevel::error, str("default.generate_ore: arguments out of range for ", ore.name));
        return;
    }
    if (area.max.y < ore.height_min || area.min.y > ore.height_max) return;
    Area band = area;
    band.min.y = std::max(area.min.y, ore.height_min);
    band.max.y = std::min(area.max.y, ore.height_max);
    if (ore.chunk_size >= band.size().y) return;

    Map& map = host.map();
    const ContentId mineral = host.registry().content_id(ore.name), rock = host.registry().content_id(ore.wherein);
    // Rounded down: 27 cells and 8 ores give 3, so about 9 cells are picked.
    const int inverse_chance = static_cast<int>(cluster_cells(ore) / ore.ore_per_chunk);
    // The highest corner from which a whole cluster still fits in the band.
    const NodePos reach = NodePos{1, 1, 1} * (ore.chunk_size - 1), last = band.max - reach;
    Random random(seed);
    for (auto clusters = static_cast<std::int64_t>(ore.chunks_per_volume * band.volume()); clusters > 0; --clusters) {
        const int y = random.range(band.min.y, last.y);
        const NodePos corner{random.range(band.min.x, last.x), y, random.range(band.min.z, last.z)};
        for_each_cell({corner, corner + reach}, [&](NodePos pos) {
            // The draw comes before the rock test, so the number of draws does not depend on the
            // terrain.
            if (random.one_in(inverse_chance) && map.content(pos) == rock) map.set_node(pos, {mineral});
        });
    }
}

}  // namespace orvane::default_
