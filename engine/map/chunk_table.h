#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/core/areas.h"
#include "engine/map/block.h"

namespace orvane::engine {

inline constexpr Area block_places{{}, {blocks_across - 1, blocks_across - 1, blocks_across - 1}};

// A flag for each column of a chunk.
using Columns = std::bitset<chunk_size * chunk_size>;

constexpr std::size_t column_of(ChunkPos chunk, NodePos node) {
    const NodePos offset = node - chunk.area().min;
    return offset.z * chunk_size + offset.x;
}

struct Chunk {
    explicit Chunk(ChunkPos);
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    // By its place among the chunk's blocks.
    Block& block(int x, int y, int z) { return blocks[(z * blocks_across + y) * blocks_across + x]; }

    // Of a node in this chunk.
    Cell cell_at(NodePos node) {
        const NodePos offset = node - pos.area().min;
        return {&block(offset.x / block_size, offset.y / block_size, offset.z / block_size), cell_index(node)};
    }

    bool is_under_sun(NodePos node) const { return sunny[column_of(pos, node)]; }
    void note_kind(ContentId);
    bool may_hold_any(const NodeSet&) const;

    const ChunkPos pos;
    Chunk* next_in_slot = nullptr;
    std::vector<ContentId> kinds;  // all that it has held since it was loaded
    bool unsaved = false;          // as one of its blocks is
    Columns sunny;                 // while no chunk is loaded above it: where direct sun arrives
    std::array<Block, blocks_per_chunk> blocks;
};

// The loaded chunks. A chunk's position modulo the table's edge is its slot, so the chunks around one player never
// share one and a lookup is a little arithmetic.
class ChunkTable {
public:
    // Both keep the blocks' `neighbors` right.
    Chunk& insert(std::unique_ptr<Chunk>);
    void erase(ChunkPos);

    Chunk* find(ChunkPos pos) const {
        Chunk* chunk = slots_[slot(pos)];
        while (chunk && chunk->pos != pos) chunk = chunk->next_in_slot;
        return chunk;
    }

    // Null where the map is not loaded, and outside the world.
    Block* block_at(NodePos pos) const {
        Block* recent = recent_block(pos);
        return recent ? recent : in_world(pos) ? remember_block(pos) : nullptr;
    }

    // The block of the last node looked up, if it holds this one too.
    Block* recent_block(NodePos pos) const {
        const bool same = NodePos{pos.x & -block_size, pos.y & -block_size, pos.z & -block_size} == recent_origin_;
        return same ? recent_ : nullptr;
    }
    Cell cell_at(NodePos pos) const { return {block_at(pos), cell_index(pos)}; }

    // In the order of their positions.
    auto all() const {
        return chunks_ | std::views::transform([](const auto& entry) -> Chunk& { return *entry.second; });
    }
    std::size_t size() const { return chunks_.size(); }

    // Calls `test(block, part)` with each loaded block's part of the area, until it returns true.
    bool any_block(const Area& area, auto test) const {
        const Area inside = clip(area, world_area);
        if (inside.volume() == 0) return false;
        if (inside.volume() > static_cast<std::int64_t>(size()) * blocks_per_chunk * block_volume) {
            return std::ranges::any_of(
                all(), [&](Chunk& chunk) { return any_block_within(clip(inside, chunk.pos.area()), test); });
        }
        return any_block_within(inside, test);
    }

    void for_each_block(const Area& area, auto visit) const {
        any_block(area, [&](Block& block, const Area& part) {
            visit(block, part);
            return false;
        });
    }

private:
    static constexpr unsigned edge = 16;

    static unsigned slot(ChunkPos pos) { return (pos.z % edge * edge + pos.y % edge) * edge + pos.x % edge; }

    // A mob's reads of the map mostly fall in the block of the one before, so that one is looked up once. A block
    // that reaches beyond the world's edge is never kept, which spares the others the test.
    Block* remember_block(NodePos pos) const {
        Block* block = find_block(pos);
        if (block && world_area.contains(block->area().min) && world_area.contains(block->area().max)) {
            recent_ = block;
            recent_origin_ = block->origin;
        }
        return block;
    }

    Block* find_block(NodePos pos) const {
        constexpr int bias = 1024;  // chunks; with no negative coordinates, dividing is multiplying
        constexpr auto biased = [](int c) {
            return static_cast<unsigned>(c - chunk_offset + bias * chunk_size) / block_size;
        };
        constexpr auto chunk_of = [](unsigned block) { return static_cast<int>(block / blocks_across) - bias; };
        const unsigned x = biased(pos.x), y = biased(pos.y), z = biased(pos.z);
        Chunk* chunk = find({chunk_of(x), chunk_of(y), chunk_of(z)});
        return chunk ? &chunk->block(x % blocks_across, y % blocks_across, z % blocks_across) : nullptr;
    }

    bool any_block_within(const Area& area, auto& test) const {
        if (area.volume() == 0) return false;
        for (int z = area.min.z & -block_size; z <= area.max.z; z += block_size) {
            for (int y = area.min.y & -block_size; y <= area.max.y; y += block_size) {
                for (int x = area.min.x & -block_size; x <= area.max.x; x += block_size) {
                    Block* block = find_block({x, y, z});
                    if (block && test(*block, clip(area, block->area()))) return true;
                }
            }
        }
        return false;
    }

    std::array<Chunk*, edge * edge * edge> slots_{};
    mutable Block* recent_ = nullptr;  // of a loaded chunk
    mutable NodePos recent_origin_;
    std::map<ChunkPos, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace orvane::engine
