#include "engine/map/light_channel.h"

namespace orvane::engine {

namespace {

// Empties a work list, and gives back the memory that an unusually large change took.
void recycle(std::vector<Cell>& cells) {
    constexpr std::size_t usual_size = 1 << 14;
    cells.clear();
    if (cells.capacity() > usual_size) cells.shrink_to_fit();
}

}  // namespace

template <LightPart part>
void LightChannel<part>::set_level(Cell cell, int level) {
    constexpr int shift = static_cast<int>(part);
    std::uint8_t& light = cell.block->light.cells_to_change()[cell.index];
    light = (light & ~(0xf << shift)) | level << shift;
}

// What a node takes from the light beyond one of its sides. No lamp is as bright as direct sun.
template <LightPart part>
int LightChannel<part>::admitted(NodeTraits traits, int level_beyond, int side) {
    if (side == top_side && level_beyond == sunlight && traits.sunlight_propagates) return sunlight;
    return traits.lit ? level_beyond - 1 : 0;
}

// True when a level can neither stem from what was beyond a side nor gain from what is there now.
template <LightPart part>
bool LightChannel<part>::is_unaffected(int level, int level_beyond, int side) {
    if (level == sunlight) return side != top_side || level_beyond == sunlight;
    return level == 0 && level_beyond <= 1;
}

// Space that is not loaded is dark, but for the direct sun that comes down through it.
template <LightPart part>
int LightChannel<part>::level_beyond(Cell cell, int side) {
    if (const Cell neighbor = cell.neighbor(side)) return level(neighbor);
    if (part != LightPart::sun || side != top_side) return 0;
    return cell.block->chunk->is_under_sun(cell.pos()) ? sunlight : 0;
}

template <LightPart part>
int LightChannel<part>::due_level(Cell cell) const {
    const NodeTraits traits = registry_.traits(cell.content());
    int due = part == LightPart::lamp ? traits.light_source : 0;
    if (!traits.lit && !traits.sunlight_propagates) return due;
#pragma GCC unroll 6
    for (int side = 0; side < side_count; ++side) due = std::max(due, admitted(traits, level_beyond(cell, side), side));
    return due;
}

template <LightPart part>
void LightChannel<part>::doubt_face(Block& block, int side) {
    const Block* beyond = block.neighbors[side];
    const bool both_uniform = !block.light.cells() && (beyond ? !beyond->light.cells() : side != top_side);
    const Cell corner{&block, cell_index(face_of(block.area(), side).min)};
    if (both_uniform && is_unaffected(level(corner), level_beyond(corner, side), side)) return;

    for_each_pos(face_of(block.area(), side), [&](NodePos pos) {
        const Cell cell{&block, cell_index(pos)};
        if (!is_unaffected(level(cell), level_beyond(cell, side), side)) doubt(cell);
    });
}

template <LightPart part>
void LightChannel<part>::brighten(Cell cell, int new_level) {
    if (new_level <= level(cell)) return;
    set_level(cell, new_level);
    spreading_[new_level].push_back(cell);
}

template <LightPart part>
void LightChannel<part>::settle() {
    put_out_unfounded();
    for (const Cell cell : too_dark_) brighten(cell, due_level(cell));
    spread();
    recycle(doubted_);
    recycle(too_dark_);
}

// A node that is too bright goes dark altogether, which casts doubt on all that it may have lit.
template <LightPart part>
void LightChannel<part>::put_out_unfounded() {
    while (!doubted_.empty()) {
        const Cell cell = doubted_.back();
        doubted_.pop_back();
        const int had = level(cell), due = due_level(cell);
        if (had != due && due > 0) too_dark_.push_back(cell);
        if (had <= due) continue;

        set_level(cell, 0);
        for (int side = 0; side < side_count; ++side) {
            const Cell neighbor = cell.neighbor(side);
            const int theirs = neighbor ? level(neighbor) : 0;
            if (theirs > 0 && (theirs < had || (had == sunlight && side == bottom_side))) doubt(neighbor);
        }
    }
}

// The brightest first, so that no node is raised twice.
template <LightPart part>
void LightChannel<part>::spread() {
    for (int current = sunlight; current > 0; --current) {
        std::vector<Cell>& cells = spreading_[current];
        for (std::size_t next = 0; next < cells.size(); ++next) {
            const Cell cell = cells[next];
            if (level(cell) != current) continue;
#pragma GCC unroll 6
            for (int side = 0; side < side_count; ++side) {
                const Cell neighbor = cell.neighbor(side);
                if (!neighbor || level(neighbor) >= (current == sunlight ? sunlight : current - 1)) continue;
                brighten(neighbor, admitted(registry_.traits(neighbor.content()), current, opposite(side)));
            }
        }
        recycle(cells);
    }
}

template class LightChannel<LightPart::sun>;
template class LightChannel<LightPart::lamp>;

}  // namespace orvane::engine
