#pragma once

#include <compare>

#include "platform/space.h"

namespace orvane::engine {

// The map is generated and loaded in chunks, and kept and stored in blocks, 5 × 5 × 5 to a chunk.
inline constexpr int block_size = 16;
inline constexpr int chunk_size = 80;
inline constexpr int chunk_offset = -32;  // chunk 0 spans -32..47
inline constexpr int blocks_across = chunk_size / block_size;
inline constexpr int blocks_per_chunk = blocks_across * blocks_across * blocks_across;

struct ChunkPos {
    int x = 0, y = 0, z = 0;

    static constexpr ChunkPos of(NodePos pos) { return {along_axis(pos.x), along_axis(pos.y), along_axis(pos.z)}; }

    constexpr Area area() const {
        const NodePos min = NodePos{x, y, z} * chunk_size + NodePos{chunk_offset, chunk_offset, chunk_offset};
        return {min, min + NodePos{chunk_size - 1, chunk_size - 1, chunk_size - 1}};
    }

    // The lowest corner of a block. They are numbered with x running fastest, then y, then z.
    constexpr NodePos block_origin(int number) const {
        const NodePos place{number % blocks_across, number / blocks_across % blocks_across,
                            number / (blocks_across * blocks_across)};
        return area().min + place * block_size;
    }

    constexpr auto operator<=>(const ChunkPos&) const = default;

private:
    static constexpr int along_axis(int node) {
        const int shifted = node - chunk_offset;
        return shifted / chunk_size - (shifted % chunk_size < 0);
    }
};

}  // namespace orvane::engine
