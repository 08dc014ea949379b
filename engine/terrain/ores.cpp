/*
 * Turns ore definitions into bands of heights and scatters clusters of each band through a chunk.
 * The constructor does the checking and the lookups, so that scatter only walks the bands in
 * order, each with a random stream of its own. Nodes are changed through Canvas::replace, so ore
 * goes only where its host is at that moment, and a later band may use an earlier one's ore as
 * host.
 */
#include "engine/terrain/ores.h"

#include <algorithm>

#include "engine/core/areas.h"

namespace orvane::engine {
namespace {

// Visits `count` different cells of a cube, or all of them if it has fewer. Every choice is equally likely.
void choose_cells(Random& random, int size, int count, const auto& visit) {
    int left = size * size * size;
    any_pos({{}, {size - 1, size - 1, size - 1}}, [&](NodePos cell) {
        // Each cell is taken with a chance of those still wanted over those still left. For 3 of 8
        // cells the first has 3/8, and after a hit the next has 2/7. Returning true ends the walk.
        if (random.range(1, left--) > count) return false;
        visit(cell);
        return --count == 0;
    });
}

}  // namespace

Ores::Ores(Registry& registry, std::span<const OreDef> ores) {
    for (const OreDef& def : ores) {
        const int min_y = std::max(def.height_min, -world_limit), max_y = std::min(def.height_max, world_limit);
        // A scarcity below 1 has no meaning as a divisor later on.
        if (min_y > max_y || def.clust_scarcity < 1) continue;
        const auto add_band = [&](int low, int high) {
            bands_.push_back({.ore = registry.content_id(def.ore),
                              .host = registry.content_id(def.wherein),
                              .param2 = def.ore_param2,
                              .scarcity = def.clust_scarcity,
                              .count = def.clust_num_ores,
                              .size = std::clamp(def.clust_size, 1, chunk_size),
                              .min_y = low,
                              .max_y = high});
        };
        // Heights -10 to 30 become one band from -30 to 30, as two bands would fill the overlap
        // twice. Heights 10 to 30 get a second band from -30 to -10 instead.
        if (def.absheight && min_y <= 0 && max_y >= 0) {  // it overlaps its mirror image
            add_band(std::min(min_y, -max_y), std::max(max_y, -min_y));
            continue;
        }
        add_band(min_y, max_y);
        if (def.absheight) add_band(-max_y, -min_y);
    }
}

void Ores::scatter(Canvas& canvas, GeneratedChunk& chunk, std::uint64_t seed, bool all_air) const {
    Random seeds(seed);
    for (const Band& band : bands_) {
        // The bits are drawn even for a skipped band, so the later ones keep their streams.
        const Random random(seeds.bits());
        if (!all_air || band.host == ContentId::air) band.scatter(canvas, chunk, random);
    }
}

void Ores::Band::scatter(Canvas& canvas, GeneratedChunk& chunk, Random random) const {
    Area area = canvas.area;
    area.min.y = std::max(area.min.y, min_y);
    area.max.y = std::min(area.max.y, max_y);
    if (area.volume() == 0) return;

    // Clusters may begin outside and are cut off, so that the ore is as rich at the edges as in the middle.
    const Area corners{area.min - NodePos{1, 1, 1} * (size - 1), area.max};
    // The random fraction rounds up as often as needed to keep the average: 2.3 clusters become 3
    // in three cases of ten.
    const auto clusters = static_cast<int>(static_cast<double>(corners.volume()) / scarcity + random.fraction());
    for (int cluster = 0; cluster < clusters; ++cluster) {
        const NodePos corner{random.range(corners.min.x, corners.max.x), random.range(corners.min.y, corners.max.y),
                             random.range(corners.min.z, corners.max.z)};
        choose_cells(random, size, count, [&](NodePos offset) {
            const NodePos pos = corner + offset;
            // Clusters may stick out of the band as well as the chunk. The first tests cut them at
            // the band, and replace cuts them at the chunk.
            if (pos.y < min_y || pos.y > max_y || !canvas.replace(pos, host, ore)) return;
            if (param2 != 0) chunk.param2.emplace_back(pos, param2);
        });
    }
}

}  // namespace orvane::engine
