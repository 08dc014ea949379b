#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/core/chunk_pos.h"
#include "engine/objects/body.h"

namespace orvane::engine {

// Slots by where they are: each chunk that holds any is a grid of cells.
class SpatialIndex {
public:
    // Enters a slot or moves it. True when it is new to that chunk.
    bool place(Slot, NodePos);
    void erase(Slot);

    // The nodes of the cell that holds a node.
    static Area cell_area(NodePos);

    // Shows `visit` the slots of each cell that the area touches. It must not change the index.
    template <typename Visit>
    void for_cells(const Area& area, Visit&& visit) const {
        const ChunkPos low = ChunkPos::of(area.min), high = ChunkPos::of(area.max);
        for (auto it = grids_.lower_bound(low); it != grids_.end() && it->first <= high;) {
            const ChunkPos at = it->first;
            if (at.y < low.y || (at.y <= high.y && at.z < low.z)) {
                it = grids_.lower_bound({at.x, std::max(at.y, low.y), low.z});
            } else if (at.y > high.y) {
                it = grids_.lower_bound({at.x + 1, low.y, low.z});
            } else if (at.z > high.z) {
                it = grids_.lower_bound({at.x, at.y + 1, low.z});
            } else {
                it->second.for_cells(area, visit);
                if (at == high) break;
                ++it;
            }
        }
    }

private:
    // Creatures spread over the ground, so cells are tall.
    static constexpr NodePos cell_size{8, 16, 8};
    static constexpr NodePos cells_per_chunk{chunk_size / cell_size.x, chunk_size / cell_size.y,
                                             chunk_size / cell_size.z};
    static constexpr Area all_cells{{}, cells_per_chunk - NodePos{1, 1, 1}};

    struct Grid {
        // The cell that is nearest to a node.
        NodePos cell_at(NodePos pos) const {
            constexpr auto inside = [](int c) { return std::clamp(c, 0, chunk_size - 1); };
            const NodePos local = pos - nodes.min;
            return {inside(local.x) / cell_size.x, inside(local.y) / cell_size.y, inside(local.z) / cell_size.z};
        }

        template <typename Visit>
        void for_cells(const Area& area, Visit& visit) const {
            for_each_pos({cell_at(area.min), cell_at(area.max)}, [&](NodePos place) {
                const std::vector<Slot>& cell = cells[all_cells.index(place)];
                if (!cell.empty()) visit(cell);
            });
        }

        Area nodes;
        std::size_t population = 0;
        std::array<std::vector<Slot>, all_cells.volume()> cells;
    };

    struct Entry {
        Grid* grid = nullptr;
        std::uint32_t cell = 0;
        std::uint32_t rank = 0;  // within the cell
    };

    void leave_cell(const Entry&);

    std::map<ChunkPos, Grid> grids_;
    std::vector<Entry> entries_;  // by slot
};

}  // namespace orvane::engine
