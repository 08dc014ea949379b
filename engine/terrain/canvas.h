#pragma once

#include <algorithm>

#include "engine/terrain/terrain.h"

namespace orvane::engine {

// A chunk being generated, addressed by world positions.
class Canvas {
public:
    Canvas(ChunkPos pos, GeneratedChunk& chunk) : area(pos.area()) {
        chunk.content.resize(area.volume());
        chunk.param2.clear();
        nodes_ = chunk.content;
    }

    // The position must lie in the chunk.
    ContentId& operator[](NodePos pos) {
        const NodePos offset = pos - area.min;
        return nodes_[(offset.z * chunk_size + offset.y) * chunk_size + offset.x];
    }

    // Fills the rows along x at one z, as far as the chunk reaches.
    void fill_rows(int z, int min_y, int max_y, ContentId id) {
        min_y = std::max(min_y, area.min.y);
        max_y = std::min(max_y, area.max.y);
        // A constant length lets the compiler use its widest stores.
        for (int y = min_y; y <= max_y; ++y) std::fill_n(&(*this)[{area.min.x, y, z}], chunk_size, id);
    }

    // Fills a column, as far as the chunk reaches.
    void fill_column(int x, int z, int min_y, int max_y, ContentId id) {
        min_y = std::max(min_y, area.min.y);
        max_y = std::min(max_y, area.max.y);
        for (int y = min_y; y <= max_y; ++y) (*this)[{x, y, z}] = id;
    }

    // Whether the position lies in the chunk and held `old`.
    bool replace(NodePos pos, ContentId old, ContentId id) {
        if (!area.contains(pos) || (*this)[pos] != old) return false;
        (*this)[pos] = id;
        return true;
    }

    const Area area;

private:
    std::span<ContentId> nodes_;
};

}  // namespace orvane::engine
