/*
 * Checks flat and hilly terrain node by node through TerrainKit. The flat tests compare exact
 * layers, while the hills tests search the land around the origin for features, under several
 * seeds. Nearly every search goes through any_in(), which stops at the first match and also serves
 * as a plain loop when its callback keeps returning false.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/engine/terrain/terrain_kit.h"

namespace orvane::test {
namespace {

using engine::ChunkPos;
using engine::TerrainKind;
constexpr ContentId air = ContentId::air;

// The stride thins out x and z only; y is walked node by node, from bottom to top within a column.
// Callbacks that count rely on this order and on full columns.
bool any_in(const Area& area, const std::function<bool(NodePos)>& test, int stride = 1) {
    for (int z = area.min.z; z <= area.max.z; z += stride) {
        for (int x = area.min.x; x <= area.max.x; x += stride) {
            for (int y = area.min.y; y <= area.max.y; ++y) {
                if (test({x, y, z})) return true;
            }
        }
    }
    return false;
}

TEST(FlatTerrain, IsGrassOnDirtOnStone) {
    TerrainKit kit(TerrainKind::flat, 1);
    const engine::Materials& m = kit.materials;
    const std::pair<int, ContentId> layers[] = {{48, air},    {1, air},      {0, m.grass},  {-1, m.dirt},
                                                {-3, m.dirt}, {-4, m.stone}, {-33, m.stone}};
    for (const auto& [y, id] : layers) EXPECT_EQ(kit.at({47, y, -33}), id) << y;
    EXPECT_EQ(kit.terrain->start_point(), (NodePos{0, 1, 0}));
}

TEST(HillsTerrain, IsAirWhereTheGameNamesNoMaterials) {
    // This registry stays empty, so no material name can be resolved and the whole chunk has to
    // come out as air.
    engine::CallbackGuard guard([](auto, auto) {});
    engine::ContentRegistry registry(guard);
    engine::GeneratedChunk chunk;
    engine::make_terrain(TerrainKind::hills, 1, registry, {})->generate({}, chunk);
    EXPECT_EQ(std::ranges::count(chunk.content, air), ChunkPos{}.area().volume());
}

TEST(HillsTerrain, AChunkDependsOnSeedAndPositionAlone) {
    const std::vector<OreDef> ores{{"kit:coal", "kit:stone", 512, 8, 3}};
    // One kit generates the compared chunks afresh, while the other has made a different chunk
    // just before, into the same buffer. State left in the generator or the buffer would show up
    // as a difference.
    TerrainKit fresh(TerrainKind::hills, 7, ores), used(TerrainKind::hills, 7, ores), other(TerrainKind::hills, 8);
    engine::GeneratedChunk reused;
    for (const ChunkPos pos : {ChunkPos{1, 0, 0}, {387, 387, 387}, {-388, -388, -388}, {0, 1, 0}, {1, 0, -1}}) {
        used.terrain->generate({pos.x + 4, 0, pos.z}, reused);
        used.terrain->generate(pos, reused);
        EXPECT_TRUE(reused.content == fresh.chunk(pos).content);
    }
    EXPECT_TRUE(fresh.chunk({}).content != other.chunk({}).content);
}

class Hills : public testing::TestWithParam<std::uint64_t>, public TerrainKit {
protected:
    Hills() : TerrainKit(TerrainKind::hills, GetParam()) {}

    // The top node of ground or water.
    NodePos surface(NodePos column) const { return {column.x, terrain->sky_level(column.x, column.z) - 1, column.z}; }

    bool is_near(NodePos pos, int radius, ContentId id) {
        return any_in(Area::around(pos, radius), [&](NodePos near) { return at(near) == id; });
    }

    // The area is one node high, so a slope fails as well: a radius of 3 asks for 49 grass nodes
    // at the same height, with air directly above them.
    bool is_level_grass(NodePos center, int radius) {
        return !any_in({center - NodePos{radius, 0, radius}, center + NodePos{radius, 0, radius}},
                       [&](NodePos pos) { return at(pos) != materials.grass || at(pos.above()) != air; });
    }

    // Whether a surface node within that distance of the origin passes the test.
    bool found_within(int distance, const std::function<bool(NodePos)>& test) {
        // The columns come from a square, and the length check cuts it to a circle. Their y is 0
        // throughout, so surface() runs once per column.
        const auto passes = [&](NodePos column) {
            return column.center().length() <= distance && test(surface(column));
        };
        // A distance of 50 samples every 2nd node and 500 every 20th, which keeps the number of
        // columns about equal. The distance must be at least 25, because a stride of 0 would never
        // end the loop.
        return any_in({{-distance, 0, -distance}, {distance, 0, distance}}, passes, distance / 25);
    }
};

TEST_P(Hills, PlayersStartInAMeadowWithForestAndALakeNearby) {
    const engine::Materials& m = materials;
    const NodePos start = terrain->start_point();
    EXPECT_EQ(at(start.below()), m.grass);
    EXPECT_FALSE(any_in({start, start.above(20)}, [&](NodePos pos) { return at(pos) != air; }));

    EXPECT_TRUE(found_within(50, [&](NodePos pos) { return is_level_grass(pos, 3); }));
    // Leaves six nodes above the surface with a trunk within 3 nodes mean a tree standing there.
    EXPECT_TRUE(
        found_within(100, [&](NodePos pos) { return at(pos.above(6)) == m.leaves && is_near(pos, 3, m.tree); }));
    // A gentle shore: starting from a surface at y = 1, one of five nodes in a row along x is
    // grass that touches water.
    EXPECT_TRUE(found_within(125, [&](NodePos pos) {
        const auto is_bank = [&](NodePos near) { return at(near) == m.grass && is_near(near, 1, m.water); };
        return pos.y == 1 && any_in({pos, pos + NodePos{4, 0, 0}}, is_bank);
    }));
    // Here the surface node stands over water, with sand three nodes down and grass within 10, so
    // it is a shallow spot close to land.
    EXPECT_TRUE(found_within(125, [&](NodePos pos) {
        return at(pos.below()) == m.water && at(pos.below(3)) == m.sand && is_near(pos, 10, m.grass);
    }));
}

TEST_P(Hills, SeaDesertAndJungleLieWithinAWalk) {
    const engine::Materials& m = materials;
    // From y = 1, 23 down is -22 and 32 down is -31, so the sea has to be deep but its floor must
    // lie above -31.
    EXPECT_TRUE(found_within(
        500, [&](NodePos pos) { return pos.y == 1 && at(pos.below(23)) == m.water && at(pos.below(32)) != m.water; }));
    EXPECT_TRUE(
        found_within(500, [&](NodePos pos) { return at(pos) == m.desert_sand && at(pos.below(5)) == m.desert_stone; }));
    EXPECT_TRUE(found_within(
        500, [&](NodePos pos) { return at(pos.above(10)) == m.jungle_leaves && is_near(pos, 3, m.jungle_grass); }));
}

TEST_P(Hills, RoomyCavesAreCommonAtEveryDepth) {
    // These are the top layers of chunks, and the scan covers the 80 layers of one chunk
    // downwards.
    for (const int top : {-33, -113, -2033}) {
        int floors = 0, columns = 0;
        const auto count_floors = [&](NodePos pos) {
            // Counts a column once, at its top layer. With 240 nodes a side and a stride of 12
            // there are 20 * 20 = 400 columns, so more than 100 floors are needed.
            columns += pos.y == top;
            // A floor is stone with air both directly above and four nodes up, which leaves out
            // low cracks.
            floors += at(pos) == materials.stone && at(pos.above()) == air && at(pos.above(4)) == air;
            return false;
        };
        any_in({{-112, top - 79, -112}, {127, top, 127}}, count_floors, 12);
        EXPECT_GT(floors, columns / 4) << top;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Hills, testing::Values(0, 1, 2, 3, 42, std::numeric_limits<std::uint64_t>::max()));

// Nothing flows and nothing falls until it is touched, so the land has to be at rest as it is made.
TEST(HillsTerrain, WaterIsHeldInLooseGroundRestsAndTreesAreWholeAcrossChunkBorders) {
    TerrainKit kit(TerrainKind::hills, 1);
    const engine::Materials& m = kit.materials;
    const auto is_flawed = [&](NodePos pos) {
        const ContentId id = kit.at(pos);
        const auto any_beside = [&](ContentId wanted) {
            return std::ranges::any_of(std::array<NodePos, 4>{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}},
                                       [&](NodePos side) { return kit.at(pos + side) == wanted; });
        };
        // Water above y = 1, or with air below or beside it, would start to flow.
        if (id == m.water) return pos.y > 1 || kit.at(pos.below()) == air || any_beside(air);
        if (id == m.sand || id == m.desert_sand || id == m.gravel) return kit.at(pos.below()) == air;
        if (id == m.tree || id == m.jungle_tree) {
            const ContentId below = kit.at(pos.below());
            // A trunk must stand on more trunk or on dirt, and its top node must not have air at
            // its side, so the crown has to enclose it.
            return (below != id && below != m.dirt) || (kit.at(pos.above()) != id && any_beside(air));
        }
        if (id != m.leaves && id != m.jungle_leaves && id != m.apple) return false;
        // Leaves and apples need a trunk of their own kind within 3 nodes along each axis. Apples
        // belong to the ordinary tree.
        const ContentId trunk = id == m.jungle_leaves ? m.jungle_tree : m.tree;
        return !any_in(Area::around(pos, 3), [&](NodePos near) { return kit.at(near) == trunk; });
    };
    // These planes lie on the edges of chunks, such as 47 and 48 on either side of one border, so
    // looking at neighbours crosses from one chunk into the next.
    for (const int x : {-353, -113, 47, 48, 208}) {
        any_in({{x, -40, -450}, {x, 60, 450}}, [&](NodePos pos) {
            if (is_flawed(pos)) ADD_FAILURE() << str(kit.registry.content_name(kit.at(pos)), " at ", pos);
            // Ends the scan at the first flaw. The remaining planes then stop at their first node
            // too, so one flaw does not flood the output.
            return testing::Test::HasFailure();
        });
    }
}

}  // namespace
}  // namespace orvane::test
