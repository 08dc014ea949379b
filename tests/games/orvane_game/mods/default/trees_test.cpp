/*
 * Tests the tree builders on buffers in memory, without touching the map. Each test fills a
 * VoxelBuffer with one kind of content, grows a tree at its origin from a fixed seed and counts or
 * inspects the cells. Equal seeds give equal trees, which lets one test compare two buffers and
 * another predict a tree by repeating its draws.
 */
#include <algorithm>
#include <set>

#include "tests/games/orvane_game/mods/default/base_world_test.h"

namespace orvane::test {
namespace {

class TreeBuilders : public BaseWorldTest {
protected:
    static VoxelBuffer filled(Area area, ContentId content = ContentId::air) {
        return {area, std::vector(area.volume(), content)};
    }
    // Returns a reference, so tests can also write through it; the position must lie inside the
    // buffer's area.
    static ContentId& at(VoxelBuffer& buffer, NodePos pos) { return buffer.data[buffer.area.index(pos)]; }

    ContentId id(std::string_view name) { return host().registry().content_id(str("default:", name)); }
    int cells(const VoxelBuffer& buffer, std::string_view name) { return std::ranges::count(buffer.data, id(name)); }
    const default_::Trees& trees() { return mod<default_::Default>().trees; }
};

TEST_F(TreeBuilders, TreesFitTheirSpanAndOneLeafInTenIsAnApple) {
    std::set<int> heights;
    int apples = 0, leaves = 0;
    for (int seed = 0; seed < 100; ++seed) {
        // The first buffer is roomier than tree_span. Equal counts in both show that the span cuts
        // no leaf off, and that apples take the place of leaves.
        VoxelBuffer plain = filled(Area::around({}, 9)), fruiting = filled(default_::Trees::tree_span);
        trees().grow_tree(plain, {}, false, seed);
        trees().grow_tree(fruiting, {}, true, seed);
        const int height = cells(plain, "tree");
        heights.insert(height);
        // The trunk fills y = 0 to height - 1, so this cell is diagonally above its top.
        EXPECT_EQ(at(plain, {1, height, -1}), id("leaves"));
        EXPECT_EQ(cells(plain, "leaves"), cells(fruiting, "leaves") + cells(fruiting, "apple"));
        apples += cells(fruiting, "apple");
        leaves += cells(plain, "leaves");
    }
    EXPECT_THAT(heights, testing::ElementsAre(4, 5));
    // Allows 8% to 12%: 3000 leaves would call for 300 apples, give or take 60.
    EXPECT_NEAR(apples, leaves / 10, leaves / 50);
}

TEST_F(TreeBuilders, TrunksGrowPastObstaclesAndOnlyLeavesEnterUnloadedCells) {
    // Four cells, one above the other: the sapling gives way, the stone stays, and the trunk goes
    // on above it.
    VoxelBuffer column = filled({{0, 0, 0}, {0, 3, 0}});
    at(column, {0, 0, 0}) = id("sapling");
    at(column, {0, 2, 0}) = id("stone");
    trees().grow_tree(column, {}, false, 1);
    EXPECT_THAT(column.data, testing::ElementsAre(id("tree"), id("tree"), id("stone"), id("tree")));

    VoxelBuffer unloaded = filled(default_::Trees::tree_span, ContentId::ignore);
    trees().grow_tree(unloaded, {}, false, 1);
    // In cells that are not loaded the trunk gets a single node, while the leaves are written
    // regardless.
    EXPECT_EQ(cells(unloaded, "tree"), 1);
    EXPECT_GE(cells(unloaded, "leaves"), 27);
}

TEST_F(TreeBuilders, JungleRootsComeFirstAndSinkWhereTheyCan) {
    for (int seed = 0; seed < 20; ++seed) {
        VoxelBuffer buffer = filled(default_::Trees::jungletree_span);
        // Dirt under the side x = 1 keeps those roots at y = 0; elsewhere they sink into the air
        // at y = -1.
        for (int z = -1; z <= 1; ++z) at(buffer, {1, -1, z}) = id("dirt");
        trees().grow_jungletree(buffer, {}, seed);

        // Repeats the builder's draws in its own order: nine for the roots, z running fastest, and
        // then one for the height. A draw of 2 or 3 out of 3 makes a root.
        Random draws(seed);
        int wood = 0;
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                const bool has_root = draws.range(1, 3) >= 2;
                EXPECT_EQ(at(buffer, {x, x == 1 ? 0 : -1, z}) == id("jungletree"), has_root);
                wood += has_root;
            }
        }
        // Roots and trunk share no cell, so 6 roots and a height of 10 make 16.
        EXPECT_EQ(cells(buffer, "jungletree"), wood + draws.range(8, 12));
    }
}

}  // namespace
}  // namespace orvane::test
