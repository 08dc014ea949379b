// Searching, reading and writing whole areas of the map, a block at a time.
#include <array>
#include <span>

#include "engine/map/lighting.h"
#include "engine/map/voxel_map.h"

namespace orvane::engine {

namespace {

// The most nodes that a voxel buffer holds, or that a search lists from space that is not loaded.
constexpr std::int64_t max_volume = 1 << 26;

bool is_manageable(const Area& area) {
    constexpr Area measurable = Area::around({}, 1 << 19);  // the volume of anything within is a number
    return measurable.contains(area.min) && measurable.contains(area.max) && area.volume() <= max_volume;
}

// Whether one of the kinds is among `count` rows of cells from `first`. Comparing a whole row with one kind takes a
// few instructions for all its cells.
bool rows_hold_any(const ContentId* first, int count, std::span<const ContentId> kinds) {
    std::array<std::uint16_t, block_size> hits{};
    for (const ContentId kind : kinds) {
        for (const ContentId* row = first; row != first + count * block_size; row += block_size) {
            for (int x = 0; x < block_size; ++x) hits[x] |= row[x] == kind;
        }
    }
    std::uint16_t any = 0;
    for (const std::uint16_t hit : hits) any |= hit;
    return any != 0;
}

// Calls `test` with each wanted node of a block's part in the order of Area::index(), until it returns true. The rows
// of each layer are compared with the block's wanted kinds, mostly one or two, first all together and then one by
// one, and only a row that holds one is looked at cell by cell.
bool any_wanted_in(const Block& block, const Area& part, const NodeSet& wanted, auto test) {
    const Layer<ContentId>::Cells* cells = block.content.ids().cells();
    if (!cells) return wanted.contains(block.content[0]) && any_pos(part, test);

    constexpr std::size_t most_compared = 4;
    std::array<ContentId, most_compared> kinds_here{};
    std::size_t kind_count = 0;
    for (const BlockContent::Kind kind : block.content.kinds()) {
        if (!wanted.contains(kind.id)) continue;
        if (kind_count < most_compared) kinds_here[kind_count] = kind.id;
        ++kind_count;
    }
    const bool rows_compared = kind_count <= most_compared;
    const std::span<const ContentId> compared = std::span(kinds_here).first(std::min(kind_count, most_compared));

    const int rows = part.max.y - part.min.y + 1;
    for (int z = part.min.z; z <= part.max.z; ++z) {
        const ContentId* plane = cells->data() + cell_index({block.origin.x, part.min.y, z});
        if (rows_compared && !rows_hold_any(plane, rows, compared)) continue;
        for (int y = part.min.y; y <= part.max.y; ++y) {
            const ContentId* row = plane + (y - part.min.y) * block_size;
            if (rows_compared && !rows_hold_any(row, 1, compared)) continue;
            for (int x = part.min.x; x <= part.max.x; ++x) {
                if (wanted.contains(row[x - block.origin.x]) && test(NodePos{x, y, z})) return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<NodePos> VoxelMap::find_nodes(const Area& area, const NodeSet& wanted) const {
    std::vector<NodePos> found;
    if (wanted.contains(ContentId::ignore)) {
        check(is_manageable(area), "the area is too large to search for nodes that are not loaded");
        for_each_pos(area, [&](NodePos pos) {
            if (wanted.contains(content(pos))) found.push_back(pos);
        });
        return found;
    }

    chunks_.for_each_block(area, [&](const Block& block, const Area& part) {
        if (!block.content.holds_any(wanted)) return;
        any_wanted_in(block, part, wanted, [&](NodePos pos) {
            found.push_back(pos);
            return false;
        });
    });
    const auto order = [](NodePos pos) { return world_area.index(pos); };
    if (!std::ranges::is_sorted(found, {}, order)) std::ranges::sort(found, {}, order);
    return found;
}

bool VoxelMap::has_node_near(NodePos center, int radius, const NodeSet& wanted) const {
    if (radius < 0) return false;
    if (!in_world(center)) return wanted.contains(ContentId::ignore);
    const Area area = Area::around(center, std::min(radius, 2 * world_limit));
    std::int64_t loaded_nodes = 0;
    const bool found = chunks_.any_block(area, [&](const Block& block, const Area& part) {
        loaded_nodes += part.volume();
        return block.content.holds_any(wanted) && any_wanted_in(block, part, wanted, [](NodePos) { return true; });
    });
    return found || (wanted.contains(ContentId::ignore) && loaded_nodes < area.volume());
}

VoxelBuffer VoxelMap::read_voxels(const Area& area) const {
    check(is_manageable(area), "the area is too large for a voxel buffer");
    VoxelBuffer buffer{area, std::vector(area.volume(), ContentId::ignore)};
    chunks_.for_each_block(area, [&](const Block& block, const Area& part) {
        for_each_pos(part, [&](NodePos pos) { buffer.data[area.index(pos)] = block.content[cell_index(pos)]; });
    });
    return buffer;
}

void VoxelMap::write_voxels(const VoxelBuffer& buffer) {
    check(is_manageable(buffer.area) && std::ssize(buffer.data) == buffer.area.volume(),
          "a voxel buffer's data does not match its area");
    chunks_.for_each_block(buffer.area, [&](Block& block, const Area& part) {
        for_each_pos(part, [&](NodePos pos) {
            const Cell cell{&block, cell_index(pos)};
            const ContentId id = buffer.data[buffer.area.index(pos)];
            if (id != cell.content() && id != ContentId::ignore) replace(cell, {id});
        });
    });
}

void VoxelMap::fill(const Area& area, Node node) {
    if (node.id == ContentId::ignore) return;
    std::vector<Area> to_construct;
    chunks_.for_each_block(area, [&](Block& block, const Area& part) {
        if (registry_.traits(node.id).constructs) to_construct.push_back(part);
        if (part.volume() < block_volume) {
            return for_each_pos(part, [&](NodePos pos) { replace({&block, cell_index(pos)}, node); });
        }
        block.content.fill(node.id);
        block.param2.fill(node.param2);
        block.meta.clear();
        block.chunk->note_kind(node.id);
        note_change(block, part);
        lighting_->chunk_changed(block.chunk->pos);
    });

    for (const Area& part : to_construct) {
        for_each_pos(part, [&](NodePos pos) {
            if (content(pos) == node.id) construct(pos, node.id);
        });
    }
}

}  // namespace orvane::engine
