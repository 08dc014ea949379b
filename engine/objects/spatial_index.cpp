/*
 * Keeps each entered slot in a cell of its chunk's grid and remembers its rank there, so that
 * moving or erasing it needs no search. place() goes through erase() when the chunk changes, and
 * both take a slot out through leave_cell(). A grid is made for the first slot in a chunk and
 * dropped with the last.
 */
#include "engine/objects/spatial_index.h"

namespace orvane::engine {

bool SpatialIndex::place(Slot slot, NodePos pos) {
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& entry = entries_[slot];
    const bool arrives = !entry.grid || !entry.grid->nodes.contains(pos);
    if (arrives) {
        erase(slot);
        const ChunkPos chunk = ChunkPos::of(pos);
        // Taken after erase(), which may have dropped a grid. The pointer stays good while other
        // chunks come and go, as std::map does not move its elements.
        entry.grid = &grids_[chunk];
        entry.grid->nodes = chunk.area();
        ++entry.grid->population;
    }

    const auto cell = static_cast<std::uint32_t>(all_cells.index(entry.grid->cell_at(pos)));
    if (!arrives) {
        if (cell == entry.cell) return false;
        leave_cell(entry);
    }
    entry.cell = cell;
    entry.rank = static_cast<std::uint32_t>(entry.grid->cells[cell].size());
    entry.grid->cells[cell].push_back(slot);
    return arrives;
}

void SpatialIndex::erase(Slot slot) {
    Entry& entry = entries_[slot];
    if (!entry.grid) return;
    leave_cell(entry);
    if (--entry.grid->population == 0) grids_.erase(ChunkPos::of(entry.grid->nodes.min));
    entry = {};
}

Area SpatialIndex::cell_area(NodePos pos) {
    static_assert(chunk_offset % block_size == 0 && chunk_size % block_size == 0, "cells are aligned to the origin");
    // Rounds down for negative coordinates too, as the sizes are powers of two: with 8, 13 gives 8
    // and -3 gives -8.
    const NodePos min{pos.x & -cell_size.x, pos.y & -cell_size.y, pos.z & -cell_size.z};
    return {min, min + cell_size - NodePos{1, 1, 1}};
}

void SpatialIndex::leave_cell(const Entry& entry) {
    std::vector<Slot>& cell = entry.grid->cells[entry.cell];
    // The last slot fills the gap and takes over the rank, so the order within a cell is not kept.
    cell[entry.rank] = cell.back();
    entries_[cell.back()].rank = entry.rank;
    cell.pop_back();
}

}  // namespace orvane::engine
