/*
 * Finds the columns of a chunk that direct sun reaches from above. sunny_columns() starts with all
 * of them lit and climbs from the chunk overhead, while stored blocks darken columns, until none
 * is lit or a chunk cannot be read. The terrain then judges what is left. A column once dark stays
 * dark.
 */
#include "engine/map/sky.h"

#include <algorithm>
#include <stdexcept>

#include "engine/map/block_codec.h"

namespace orvane::engine {
namespace {

void shade_by_block(const Block& block, ChunkPos chunk, const ContentRegistry& registry, Columns& sunny) {
    const auto is_clear = [&](ContentId id) -> bool { return registry.traits(id).sunlight_propagates; };
    if (std::ranges::all_of(block.content.kinds(), is_clear, &BlockContent::Kind::id)) return;
    for_each_pos(face_of(block.area(), top_side), [&](NodePos top) {
        // Refers to the bit in `sunny` itself: the first node from the top that stops sunlight
        // clears it and ends the walk down.
        auto column = sunny[column_of(chunk, top)];
        for (int depth = 0; column && depth < block_size; ++depth) {
            column = is_clear(block.content[cell_index(top.below(depth))]);
        }
    });
}

}  // namespace

Columns Sky::sunny_columns(ChunkPos pos) const {
    Columns sunny = ~Columns();
    do {
        ++pos.y;
    } while (shade_by_stored(pos, sunny) && sunny.any());
    // With chunks 3 and 4 stored above chunk 2, but not 5, the terrain is asked at 5. If no column
    // is lit by now, this changes nothing.
    shade_by_terrain(pos, sunny);
    return sunny;
}

// False when there is no such chunk to be read. One that is damaged is reported when it comes into view.
bool Sky::shade_by_stored(ChunkPos pos, Columns& sunny) const {
    try {
        const std::vector<std::string> blocks = stored_ ? stored_(pos) : std::vector<std::string>();
        for (int number = 0; number < std::ssize(blocks) && sunny.any(); ++number) {
            Block block{.origin = pos.block_origin(number)};
            decode_block(blocks[number], registry_, block);
            shade_by_block(block, pos, registry_, sunny);
        }
        return !blocks.empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Sky::shade_by_terrain(ChunkPos pos, Columns& sunny) const {
    for_each_pos(face_of(pos.area(), bottom_side), [&](NodePos node) {
        auto column = sunny[column_of(pos, node)];
        if (column) column = node.y >= terrain_.sky_level(node.x, node.z);
    });
}

}  // namespace orvane::engine
