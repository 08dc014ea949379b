/*
 * Keeps loaded chunks in a map that owns them and in chains by slot, and links each block with its
 * neighbours across chunk borders. insert() and erase() must change all of these together, since
 * the links are plain pointers.
 */
#include "engine/map/chunk_table.h"

#include <utility>

#include "platform/check.h"

namespace orvane::engine {

Chunk::Chunk(ChunkPos chunk_pos) : pos(chunk_pos) {
    for (int number = 0; number < blocks_per_chunk; ++number) {
        // Blocks point back at their chunk, so it must stay at this address.
        blocks[number].chunk = this;
        blocks[number].origin = pos.block_origin(number);
    }
}

void Chunk::note_kind(ContentId id) {
    if (std::ranges::find(kinds, id) == kinds.end()) kinds.push_back(id);
}

// Nothing here takes a kind out of the list, so true means only that a search may be worthwhile.
bool Chunk::may_hold_any(const NodeSet& wanted) const {
    return std::ranges::any_of(kinds, [&](ContentId id) { return wanted.contains(id); });
}

Chunk& ChunkTable::insert(std::unique_ptr<Chunk> loaded) {
    Chunk& chunk = *loaded;
    const bool is_new = chunks_.try_emplace(chunk.pos, std::move(loaded)).second;
    check(is_new, "a chunk is loaded twice");
    // Entered before the neighbours are looked up, so that blocks of this same chunk can find each
    // other.
    chunk.next_in_slot = std::exchange(slots_[slot(chunk.pos)], &chunk);
    for (Block& block : chunk.blocks) {
        for (const BlockContent::Kind kind : block.content.kinds()) chunk.note_kind(kind.id);
        for (int side = 0; side < side_count; ++side) {
            Block* neighbor = block.neighbors[side] = find_block(block.origin + side_steps[side] * block_size);
            if (neighbor) neighbor->neighbors[opposite(side)] = &block;
        }
    }
    return chunk;
}

void ChunkTable::erase(ChunkPos pos) {
    Chunk* chunk = find(pos);
    if (!chunk) return;
    recent_ = nullptr;
    for (Block& block : chunk->blocks) {
        for (int side = 0; side < side_count; ++side) {
            if (Block* neighbor = block.neighbors[side]) neighbor->neighbors[opposite(side)] = nullptr;
        }
    }
    // `link` is the pointer to be rewritten, which makes the head of a chain no special case.
    Chunk** link = &slots_[slot(pos)];
    while (*link != chunk) link = &(*link)->next_in_slot;
    *link = chunk->next_in_slot;
    chunks_.erase(pos);
}

}  // namespace orvane::engine
