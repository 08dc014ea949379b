/*
 * Collects changes to the map by chunk and turns them into correct light bytes when asked to
 * settle. Chunks marked whole are relit from the highest down: direct sun is written column by
 * column, then the edge of the shade and the lamps are handed to the two channels. Single edits
 * and the faces between chunks only become doubts. The channels settle last, when the doubts of
 * all chunks are in, because light crosses chunk borders. Pending edits point into blocks, so a
 * chunk's removal has to be reported before the next settling.
 */
#include "engine/map/lighting.h"

#include <cmath>

namespace orvane::engine {

namespace {

// Beyond this many edits it is quicker to light their chunk afresh.
constexpr std::size_t max_edits = 4096;

ChunkPos beside(ChunkPos pos, int side) {
    const NodePos step = side_steps[side];
    return {pos.x + step.x, pos.y + step.y, pos.z + step.z};
}

// The level of open sky.
int daylight(double time_of_day) {
    // At time 0.775 the distance from noon is 0.275, half of the way from 0.24 to 0.31, so the
    // level is midway between sunlight and night_sky, rounded to the nearest.
    constexpr double day_within = 0.24, night_beyond = 0.31;  // of noon
    constexpr int night_sky = 2;
    const double from_noon = std::abs(time_of_day - std::floor(time_of_day) - 0.5);
    if (from_noon <= day_within) return sunlight;
    // Negated so that a time that is not a number also ends here, and never reaches the cast
    // below.
    if (!(from_noon < night_beyond)) return night_sky;
    const double dusk = (from_noon - day_within) / (night_beyond - day_within);
    return static_cast<int>(sunlight - dusk * (sunlight - night_sky) + 0.5);
}

}  // namespace

// Only the sun's part fades with the time of day. Multiplying before dividing keeps the integer
// result exact in full daylight.
int light_level(std::uint8_t light, double time_of_day) {
    return std::max(level_of(LightPart::sun, light) * daylight(time_of_day) / sunlight,
                    level_of(LightPart::lamp, light));
}

Lighting::Lighting(const ContentRegistry& registry, Sky sky, const ChunkTable& chunks)
    : registry_(registry), sky_(std::move(sky)), chunks_(chunks), sun_(registry), lamp_(registry) {}

void Lighting::node_changed(Cell cell, ContentId from, ContentId to) {
    const NodeTraits was = registry_.traits(from), is = registry_.traits(to);
    if (was.lit == is.lit && was.sunlight_propagates == is.sunlight_propagates && was.light_source == is.light_source) {
        return;
    }
    Pending& pending = pending_[cell.block->chunk->pos];
    // Edit number 4097 tips the chunk over to `whole`; the edits noted before it are then passed
    // over when settling.
    if (pending.edits.size() == max_edits) pending.whole = true;
    if (!pending.whole) pending.edits.push_back(cell);
}

void Lighting::chunk_changed(ChunkPos pos) {
    pending_[pos].whole = true;
}

void Lighting::chunk_removed(ChunkPos pos) {
    // Its edits hold pointers to the chunk's blocks, so they must go with it.
    pending_.erase(pos);
    doubt_neighbors_of(pos);
}

void Lighting::doubt_neighbors_of(ChunkPos pos) {
    for (int side = 0; side < side_count; ++side) {
        // The neighbor sees the change from the other side: for the chunk underneath, it is the
        // top face. That mark also makes settle_pending() ask the sky again once nothing is loaded
        // above.
        if (chunks_.find(beside(pos, side))) pending_[beside(pos, side)].faces.set(opposite(side));
    }
}

void Lighting::settle_pending() {
    // Gathered first, since doubt_neighbors_of() adds entries to pending_ while the chunks are
    // being relit.
    std::vector<ChunkPos> fresh;
    for (const auto& [pos, pending] : pending_) {
        if (pending.whole) fresh.push_back(pos);
        if (pending.whole || pending.faces[top_side]) look_at_sky(pos);
    }
    // Backwards is downwards, so each chunk finds the sun above it already cast.
    for (const ChunkPos pos : fresh | std::views::reverse) {
        light_afresh(*chunks_.find(pos));
        doubt_neighbors_of(pos);
    }

    for (const auto& [pos, pending] : pending_) {
        for (int side = 0; side < side_count; ++side) {
            // A chunk lit afresh has already taken account of the open sky and of unloaded space,
            // so it only has to be compared with loaded neighbors.
            if (pending.whole ? chunks_.find(beside(pos, side)) != nullptr : pending.faces[side]) {
                doubt_face(*chunks_.find(pos), side);
            }
        }
        if (pending.whole) continue;
        for (const Cell cell : pending.edits) {
            sun_.doubt(cell);
            lamp_.doubt(cell);
        }
    }
    pending_.clear();
    sun_.settle();
    lamp_.settle();
}

void Lighting::look_at_sky(ChunkPos pos) {
    // With a chunk above, `sunny` goes stale, but then the light of that chunk is read instead.
    if (!chunks_.find(beside(pos, top_side))) chunks_.find(pos)->sunny = sky_.sunny_columns(pos);
}

void Lighting::doubt_face(Chunk& chunk, int side) {
    for_each_pos(face_of(block_places, side), [&](NodePos place) {
        Block& block = chunk.block(place.x, place.y, place.z);
        sun_.doubt_face(block, side);
        lamp_.doubt_face(block, side);
    });
}

// Sets direct sun outright, and leaves it to the channels to spread all other light from where it begins.
void Lighting::light_afresh(Chunk& chunk) {
    ShadeHeights shade = shade_from_above(chunk);
    // Within a chunk y counts for more than x in a block's index, so going backwards reaches each
    // block after the one above it, whose shade it needs.
    for (Block& block : chunk.blocks | std::views::reverse) cast_sun(block, shade);
    light_edge_of_shade(chunk, shade);
    // Must follow cast_sun(), which overwrites whole light bytes, the lamp half included.
    for (Block& block : chunk.blocks) light_lamps(block);
}

// Columns that the sun enters get no shade yet, the others all of it.
Lighting::ShadeHeights Lighting::shade_from_above(Chunk& chunk) const {
    ShadeHeights shade;
    const Area area = chunk.pos.area();
    for_each_pos(face_of(area, top_side), [&](NodePos pos) {
        const Cell above = chunk.cell_at(pos).neighbor(top_side);
        const bool sunny =
            above ? level_of(LightPart::sun, above.block->light[above.index]) == sunlight : chunk.is_under_sun(pos);
        shade[pos.z - area.min.z][pos.x - area.min.x] = sunny ? 0 : chunk_size;
    });
    return shade;
}

// Replaces a block's light by the direct sun that the blocks above it have let through.
void Lighting::cast_sun(Block& block, ShadeHeights& shade) const {
    const NodePos corner = block.origin - block.chunk->pos.area().min;
    // The top layer of a block, in coordinates relative to the block.
    const Area columns = face_of({{}, cell_offset(block_volume - 1)}, top_side);
    const auto shade_of = [&](NodePos column) -> std::uint8_t& {
        return shade[corner.z + column.z][corner.x + column.x];
    };
    const auto is_clear = [&](ContentId id) -> bool { return registry_.traits(id).sunlight_propagates; };

    bool all_sunny = std::ranges::all_of(block.content.kinds(), is_clear, &BlockContent::Kind::id);
    if (all_sunny) for_each_pos(columns, [&](NodePos column) { all_sunny &= shade_of(column) == 0; });
    block.light.fill(all_sunny ? sunlight : 0);
    if (all_sunny) return;

    for_each_pos(columns, [&](NodePos pos) {
        // The sun was stopped in a block further up, and the fill has already made this column
        // dark.
        if (shade_of(pos) > 0) return;
        for (; pos.y >= 0 && is_clear(block.content[cell_index(pos)]); --pos.y)
            block.light.set(cell_index(pos), sunlight);
        // In the chunk's lowest block, a column stopped at y = 5 gets 6, as nodes 0 to 5 lack
        // direct sun. A column that is clear to the bottom keeps 0, which lets the sun into the
        // next block.
        if (pos.y >= 0) shade_of(pos) = corner.y + pos.y + 1;
    });
}

// The shaded nodes that have direct sun above or beside them, within the chunk.
void Lighting::light_edge_of_shade(Chunk& chunk, const ShadeHeights& shade) {
    constexpr int last = chunk_size - 1;
    const NodePos corner = chunk.pos.area().min;
    for (int z = 0; z <= last; ++z) {
        for (int x = 0; x <= last; ++x) {
            const int height = shade[z][x];
            // At the chunk's edge a column is compared with itself; the real neighbor is left to
            // doubt_face().
            const int lowest_beside = std::min({shade[z][std::max(x - 1, 0)], shade[z][std::min(x + 1, last)],
                                                shade[std::max(z - 1, 0)][x], shade[std::min(z + 1, last)][x]});
            if (height == 0) continue;
            // With height 40 and a lowest neighbor of 12, nodes 12 to 39 are visited. If no
            // neighbor is lower, only 39 is, the node that stopped the sun.
            for (int y = std::min(lowest_beside, height - 1); y < height; ++y) {
                const Cell cell = chunk.cell_at(corner + NodePos{x, y, z});
                if (!registry_.traits(cell.content()).lit) continue;
                if (y == last) {
                    sun_.doubt(cell);  // what is above it belongs to another chunk or to the sky
                } else {
                    sun_.brighten(cell, sunlight - 1);
                }
            }
        }
    }
}

void Lighting::light_lamps(Block& block) {
    const auto glow = [&](ContentId id) -> int { return registry_.traits(id).light_source; };
    // Spares most of the work where no kind in the block glows.
    if (std::ranges::none_of(block.content.kinds(), glow, &BlockContent::Kind::id)) return;
    for (int index = 0; index < block_volume; ++index) {
        if (const int level = glow(block.content[index])) lamp_.brighten({&block, index}, level);
    }
}

}  // namespace orvane::engine
