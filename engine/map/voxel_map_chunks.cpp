// How chunks enter and leave the map.
#include "engine/map/block_codec.h"
#include "engine/map/lighting.h"
#include "engine/map/voxel_map.h"

namespace orvane::engine {

namespace {

// Copies row by row, as the cells of a row along x lie next to each other both in the block and in
// the generated chunk. `row` is the index of a row's first cell, so it advances by block_size.
void copy_content(const GeneratedChunk& generated, const Area& chunk_area, Block& block) {
    Layer<ContentId>::Cells cells;
    for (int row = 0; row < block_volume; row += block_size) {
        const ContentId* source = &generated.content[chunk_area.index(block.origin + cell_offset(row))];
        std::memcpy(&cells[row], source, block_size * sizeof(ContentId));
    }
    block.content.assign(cells);
}

}  // namespace

void VoxelMap::add_generated(ChunkPos pos, const GeneratedChunk& generated) {
    const Area area = pos.area();
    check(std::ssize(generated.content) == area.volume(), "a generated chunk has the wrong size");
    auto chunk = std::make_unique<Chunk>(pos);
    for (Block& block : chunk->blocks) {
        copy_content(generated, area, block);
        block.unsaved = true;
    }
    for (const auto& [node_pos, param2] : generated.param2) {
        check(area.contains(node_pos), "a generated param2 lies outside its chunk");
        const Cell cell = chunk->cell_at(node_pos);
        cell.block->param2.set(cell.index, param2);
    }
    chunk->unsaved = true;
    add(std::move(chunk));
}

void VoxelMap::add_stored(ChunkPos pos, std::span<const std::string> blocks) {
    ByteReader::require(blocks.size() == blocks_per_chunk, "blocks are missing");
    // Built apart from the map and owned here, so one block that fails to decode discards the
    // whole chunk.
    auto chunk = std::make_unique<Chunk>(pos);
    for (int number = 0; number < blocks_per_chunk; ++number) {
        try {
            decode_block(blocks[number], registry_, chunk->blocks[number]);
        } catch (const DamagedData& damage) {
            throw DamagedData(str("the block at ", chunk->blocks[number].origin, ": ", damage.what()));
        }
    }
    add(std::move(chunk));
}

// Generated and stored chunks both enter here, once they are complete. start() must have run,
// since `lighting_` is null before it.
void VoxelMap::add(std::unique_ptr<Chunk> loaded) {
    const Chunk& chunk = chunks_.insert(std::move(loaded));
    on_change_(chunk.pos.area());
    lighting_->chunk_changed(chunk.pos);
}

void VoxelMap::remove_chunk(ChunkPos pos) {
    chunks_.erase(pos);
    on_change_(pos.area());
    lighting_->chunk_removed(pos);
}

// The flags stay set, so a second call before mark_saved() hands over the same blocks again. With
// blocks 2 and 5 unsaved, `store` is called for 2 and then for 5.
void VoxelMap::encode_unsaved(ChunkPos pos, const std::function<void(int, std::string_view)>& store) const {
    const Chunk* chunk = chunks_.find(pos);
    if (!chunk || !chunk->unsaved) return;
    ByteWriter out;
    for (int number = 0; number < blocks_per_chunk; ++number) {
        if (!chunk->blocks[number].unsaved) continue;
        // One buffer serves all the blocks, which is why `store` has to copy the bytes it wants to
        // keep.
        out.clear();
        encode_block(chunk->blocks[number], registry_, out);
        store(number, out.bytes());
    }
}

// Clears the flag of each block, also of one changed after encode_unsaved(), so the chunk must not
// change between the two calls.
void VoxelMap::mark_saved(ChunkPos pos) {
    Chunk* chunk = chunks_.find(pos);
    if (!chunk || !chunk->unsaved) return;
    chunk->unsaved = false;
    for (Block& block : chunk->blocks) block.unsaved = false;
}

}  // namespace orvane::engine
