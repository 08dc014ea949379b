#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_guard.h"
#include "engine/items/content_registry.h"
#include "engine/map/chunk_table.h"
#include "engine/map/sky.h"
#include "engine/terrain/terrain.h"
#include "platform/host.h"

namespace orvane::engine {

class Lighting;
class NodeActions;

// The loaded part of the world. Which chunks that is, and where their bytes are kept, is the caller's business.
class VoxelMap final : public Map {
public:
    VoxelMap(Host&, CallbackGuard&, ContentRegistry&, std::uint64_t world_seed);
    ~VoxelMap() override;

    // Call it once the mods have loaded, before the first chunk is added. The terrain must outlive the map's use.
    void start(const Terrain&, StoredBlocks = {});

    // One server step: the periodic node actions that are due run, then the light is brought up to date.
    void step();

    Node get_node(NodePos pos) const override {
        const Block* block = chunks_.block_at(pos);
        return block ? block->node(cell_index(pos)) : Node{ContentId::ignore};
    }
    ContentId content(NodePos pos) const override {
        const Block* block = chunks_.recent_block(pos);
        return block ? block->content[cell_index(pos)] : content_elsewhere(pos);
    }
    void set_node(NodePos, Node) override;
    void swap_node(NodePos, Node) override;
    void check_for_falling(NodePos) override;
    std::optional<int> light(NodePos, std::optional<double> time_of_day = std::nullopt) override;
    std::string meta(NodePos, std::string_view key) const override;
    void set_meta(NodePos, std::string_view key, std::string_view text) override;
    std::vector<NodePos> find_nodes(const Area&, const NodeSet&) const override;
    bool has_node_near(NodePos center, int radius, const NodeSet&) const override;
    VoxelBuffer read_voxels(const Area&) const override;
    void write_voxels(const VoxelBuffer&) override;
    std::vector<NodePos> find_path(NodePos from, NodePos to, const PathLimits&) const override;
    double noise_2d(const NoiseParams&, double x, double z) const override;
    double noise_3d(const NoiseParams&, Vec3 pos) const override;

    // As set_node() at each position of the area.
    void fill(const Area&, Node);

    // Null where a node has no metadata. Valid until that node is set or unloaded, as are the lists.
    const NodeMeta* node_meta(NodePos) const;
    const ItemLists* lists(NodePos) const;

    // A node's lists, which will be saved again. Null where the map is not loaded.
    ItemLists* lists_to_change(NodePos);

    // `listener` is told of the nodes that change, are loaded or are unloaded. It must not touch the map.
    void set_change_listener(std::function<void(const Area&)> listener) { on_change_ = std::move(listener); }

    bool is_loaded(NodePos pos) const { return chunks_.block_at(pos) != nullptr; }
    bool has_chunk(ChunkPos pos) const { return chunks_.find(pos) != nullptr; }
    std::size_t chunk_count() const { return chunks_.size(); }

    // All its blocks are unsaved.
    void add_generated(ChunkPos, const GeneratedChunk&);

    // From the bytes of its `blocks_per_chunk` blocks, by number. Throws DamagedData and adds nothing if they are bad.
    void add_stored(ChunkPos, std::span<const std::string> blocks);

    // What is unsaved goes with it.
    void remove_chunk(ChunkPos);

    // Hands over each block of a chunk that has changed since mark_saved(). The bytes last for the call only.
    void encode_unsaved(ChunkPos, const std::function<void(int number, std::string_view bytes)>& store) const;
    void mark_saved(ChunkPos);

    // Does the work on light that the next reading of it would do.
    void settle_light();

private:
    // Out of line, so that a read in the block of the one before is quick.
    ContentId content_elsewhere(NodePos) const;
    void add(std::unique_ptr<Chunk>);
    void put(Cell, Node);
    void replace(Cell, Node);
    void construct(NodePos, ContentId);
    void note_change(Block&, const Area& part);

    Host& host_;
    CallbackGuard& guard_;
    ContentRegistry& registry_;
    std::uint64_t world_seed_;
    ChunkTable chunks_;
    std::function<void(const Area&)> on_change_ = [](const Area&) {};
    std::unique_ptr<Lighting> lighting_;
    std::unique_ptr<NodeActions> node_actions_;
};

}  // namespace orvane::engine
