/*
 * Grows trees in a voxel buffer from a seed. The trunk goes in first and returns its top, around
 * which the crown is laid out; jungle trees get roots before either. One random sequence runs
 * through all these stages, so the order of the draws is part of what a seed means, and an added
 * draw changes the trees of existing seeds.
 */
#include "default/trees.h"

#include <vector>

#include "default/mapgen/cells.h"
#include "platform/random.h"

namespace orvane::default_ {
namespace {

struct Crown {
    Area box;  // relative to the top of the trunk
    int clusters;
};

// These boxes and the trunk heights determine the spans in the header. A trunk of at most 5 has
// its top 4 above the foot, and the crown reaches 2 higher, which gives 6; for jungle trees 11 + 2
// gives 13. A change here has to be carried over there.
constexpr Crown tree_crown{.box = {{-2, -1, -2}, {2, 2, 2}}, .clusters = 8};
constexpr Crown jungletree_crown{.box = {{-3, -2, -3}, {3, 2, 3}}, .clusters = 30};
constexpr int apple_percent = 10;

// Null outside the buffer.
ContentId* cell_at(VoxelBuffer& buffer, NodePos pos) {
    return buffer.area.contains(pos) ? &buffer.data[buffer.area.index(pos)] : nullptr;
}

// Cells marked ignore are refused as well, unlike in grow_crown, which fills them.
bool write_into_air(VoxelBuffer& buffer, NodePos pos, ContentId id) {
    ContentId* cell = cell_at(buffer, pos);
    if (!cell || *cell != ContentId::air) return false;
    *cell = id;
    return true;
}

// Replaces the sapling and grows past whatever is in the way. Returns the top.
NodePos grow_trunk(VoxelBuffer& buffer, NodePos foot, int height, ContentId wood) {
    if (ContentId* sapling = cell_at(buffer, foot)) *sapling = wood;
    for (int y = 1; y < height; ++y) write_into_air(buffer, foot.above(y), wood);
    return foot.above(height - 1);
}

// Which cells of the crown's box bear leaves: a core around the trunk, and clusters of 2 × 2 × 2.
std::vector<bool> draw_leaf_set(const Crown& crown, Random& random) {
    const auto [min, max] = crown.box;
    std::vector<bool> leaf_set(crown.box.volume());
    const auto mark = [&](NodePos offset) { leaf_set[crown.box.index(offset)] = true; };
    // This core of 27 cells requires the box to reach at least 1 in each direction, since index is
    // not checked against the box.
    for_each_cell(Area::around({}, 1), mark);
    for (int cluster = 0; cluster < crown.clusters; ++cluster) {
        // The corner stops one short of the maximum because a cluster extends one further: with a
        // maximum of 2 it is at most 1. Clusters may overlap each other and the core, so their
        // number sets an upper bound and not an exact count of leaves.
        const NodePos corner = draw_cell({min, max - NodePos{1, 1, 1}}, random);
        for_each_cell({corner, corner + NodePos{1, 1, 1}}, mark);
    }
    return leaf_set;
}

void grow_crown(VoxelBuffer& buffer, NodePos top, const Crown& crown, Random& random, auto next_leaf) {
    const std::vector<bool> leaf_set = draw_leaf_set(crown, random);
    for_each_cell(crown.box, [&](NodePos offset) {
        ContentId* cell = cell_at(buffer, top + offset);
        const bool is_free = cell && (*cell == ContentId::air || *cell == ContentId::ignore);
        // The trunk's cells are no longer air by now and so keep their wood, which is why the
        // trunk has to be grown first. next_leaf runs just for cells that are filled and may
        // itself draw from the random sequence.
        if (is_free && leaf_set[crown.box.index(offset)]) *cell = next_leaf();
    });
}

}  // namespace

Trees::Trees(Registry& registry)
    : tree_(registry.content_id("default:tree")),
      leaves_(registry.content_id("default:leaves")),
      apple_(registry.content_id("default:apple")),
      jungletree_(registry.content_id("default:jungletree")),
      jungleleaves_(registry.content_id("default:jungleleaves")) {}

void Trees::grow_tree(VoxelBuffer& buffer, NodePos foot, bool is_apple_tree, std::uint64_t seed) const {
    Random random(seed);
    const NodePos top = grow_trunk(buffer, foot, random.range(4, 5), tree_);
    // The leaf set is complete before the first apple is drawn, so a seed gives the same height
    // and crown shape with or without apples. Other trees make no draw per leaf.
    grow_crown(buffer, top, tree_crown, random,
               [&] { return is_apple_tree && random.range(1, 100) <= apple_percent ? apple_ : leaves_; });
}

void Trees::grow_jungletree(VoxelBuffer& buffer, NodePos foot, std::uint64_t seed) const {
    Random random(seed);
    // Visits the 3 × 3 cells around the foot and leaves one in three of them bare. The others try
    // the cell below first and, if that is taken, their own level, so roots lie on solid ground
    // and sink into a hole. The foot may be among them, but the trunk then writes the same wood
    // there.
    for_each_cell({foot - NodePos{1, 0, 1}, foot + NodePos{1, 0, 1}}, [&](NodePos root) {
        if (random.one_in(3)) return;
        if (!write_into_air(buffer, root.below(), jungletree_)) write_into_air(buffer, root, jungletree_);
    });
    const NodePos top = grow_trunk(buffer, foot, random.range(8, 12), jungletree_);
    grow_crown(buffer, top, jungletree_crown, random, [&] { return jungleleaves_; });
}

}  // namespace orvane::default_
