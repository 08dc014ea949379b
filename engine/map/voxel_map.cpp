/*
 * Reads and changes single nodes of the loaded chunks. set_node() goes through replace(), which
 * drops metadata, and put(), which writes the cell, marks it unsaved and tells the change listener
 * and the lighting; construct() then runs the node's callback. Light is settled later, by step()
 * or when it is read. start() has to come before any change, since it creates the lighting that
 * put() uses.
 */
#include "engine/map/voxel_map.h"

#include "engine/core/by_name.h"
#include "engine/map/falling.h"
#include "engine/map/lighting.h"
#include "engine/map/node_actions.h"
#include "engine/map/path_search.h"
#include "engine/terrain/noise.h"

namespace orvane::engine {

namespace {

void mark_unsaved(Block& block) {
    // Both flags are needed: encode_unsaved() passes over a chunk whose own flag is clear without
    // a look at its blocks.
    block.unsaved = block.chunk->unsaved = true;
}

}  // namespace

VoxelMap::VoxelMap(Host& host, CallbackGuard& guard, ContentRegistry& registry, std::uint64_t world_seed)
    : host_(host), guard_(guard), registry_(registry), world_seed_(world_seed) {}

VoxelMap::~VoxelMap() = default;

ContentId VoxelMap::content_elsewhere(NodePos pos) const {
    const Block* block = chunks_.block_at(pos);
    return block ? block->content[cell_index(pos)] : ContentId::ignore;
}

void VoxelMap::start(const Terrain& terrain, StoredBlocks stored) {
    lighting_ = std::make_unique<Lighting>(registry_, Sky(registry_, terrain, std::move(stored)), chunks_);
    node_actions_ = std::make_unique<NodeActions>(guard_, registry_, chunks_);
}

void VoxelMap::step() {
    node_actions_->step(host_.random());
    settle_light();
}

void VoxelMap::set_node(NodePos pos, Node node) {
    const Cell cell = chunks_.cell_at(pos);
    if (!cell || node.id == ContentId::ignore) return;
    replace(cell, node);
    // Comes last, so that on_construct finds the new node in place and the old metadata gone.
    construct(pos, node.id);
}

// Goes straight to put(), so the metadata stays and on_construct is not called.
void VoxelMap::swap_node(NodePos pos, Node node) {
    const Cell cell = chunks_.cell_at(pos);
    if (cell && node.id != ContentId::ignore) put(cell, node);
}

// The map holds only the ids that nodes have of their own, so that what is read does not change at a restart.
void VoxelMap::put(Cell cell, Node node) {
    node.id = registry_.meant(node.id);
    Block& block = *cell.block;
    const Node old = block.node(cell.index);
    // Compared after the id is translated, so an id that means the node already there counts as no
    // change.
    if (node == old) return;
    block.content.set(cell.index, node.id);
    block.param2.set(cell.index, node.param2);
    block.chunk->note_kind(node.id);
    note_change(block, Area::around(cell.pos(), 0));
    lighting_->node_changed(cell, old.id, node.id);
}

void VoxelMap::replace(Cell cell, Node node) {
    // Marked here as well, because put() returns early when the same node is set again.
    if (cell.block->meta.erase(cell.index) > 0) mark_unsaved(*cell.block);
    put(cell, node);
}

void VoxelMap::construct(NodePos pos, ContentId id) {
    if (!registry_.traits(id).constructs) return;
    guard_.run(registry_.node_owner(id), [&] { registry_.node_def(id)->on_construct(pos); });
}

void VoxelMap::note_change(Block& block, const Area& part) {
    mark_unsaved(block);
    on_change_(part);
}

void VoxelMap::check_for_falling(NodePos pos) {
    collapse_around(host_, registry_, pos);
}

std::optional<int> VoxelMap::light(NodePos pos, std::optional<double> time_of_day) {
    const Cell cell = chunks_.cell_at(pos);
    if (!cell) return std::nullopt;
    // The light kept in the block may lag behind its nodes until this is done.
    settle_light();
    return light_level(cell.block->light[cell.index], time_of_day ? *time_of_day : host_.clock().time_of_day());
}

void VoxelMap::settle_light() {
    lighting_->settle();
}

const NodeMeta* VoxelMap::node_meta(NodePos pos) const {
    const Cell cell = chunks_.cell_at(pos);
    if (!cell) return nullptr;
    const auto found = cell.block->meta.find(cell.index);
    return found == cell.block->meta.end() ? nullptr : &found->second;
}

std::string VoxelMap::meta(NodePos pos, std::string_view key) const {
    const NodeMeta* meta = node_meta(pos);
    const std::string* text = meta ? find_in(meta->texts, key) : nullptr;
    return text ? *text : std::string();
}

void VoxelMap::set_meta(NodePos pos, std::string_view key, std::string_view text) {
    const Cell cell = chunks_.cell_at(pos);
    // A missing key reads as empty, so clearing one that is not there ends here and creates no
    // metadata.
    if (!cell || meta(pos, key) == text) return;
    NodeMeta& meta = cell.block->meta[cell.index];
    if (text.empty()) {
        meta.texts.erase(std::string(key));
    } else {
        meta.texts[std::string(key)] = text;
    }
    if (meta.empty()) cell.block->meta.erase(cell.index);
    mark_unsaved(*cell.block);
}

const ItemLists* VoxelMap::lists(NodePos pos) const {
    const NodeMeta* meta = node_meta(pos);
    return meta ? &meta->lists : nullptr;
}

ItemLists* VoxelMap::lists_to_change(NodePos pos) {
    const Cell cell = chunks_.cell_at(pos);
    if (!cell) return nullptr;
    // Marked before the change, which the caller makes through the pointer without reporting back.
    // The lookup below creates an empty record where the node had none.
    mark_unsaved(*cell.block);
    return &cell.block->meta[cell.index].lists;
}

std::vector<NodePos> VoxelMap::find_path(NodePos from, NodePos to, const PathLimits& limits) const {
    return search_path(*this, registry_, from, to, limits);
}

double VoxelMap::noise_2d(const NoiseParams& params, double x, double z) const {
    // The qualifier is needed, as the member hides the free function of the same name.
    return engine::noise_2d(world_seed_, params, x, z);
}

double VoxelMap::noise_3d(const NoiseParams& params, Vec3 pos) const {
    return engine::noise_3d(world_seed_, params, pos);
}

}  // namespace orvane::engine
