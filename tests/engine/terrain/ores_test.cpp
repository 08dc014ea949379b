/*
 * Generates flat chunks from small hand-written ore lists and counts the nodes that result.
 * Expected numbers follow from a chunk of 80 * 80 * 80 = 512000 nodes, and chunk y = -1 spans -112
 * to -33, where flat land is solid stone.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/terrain/terrain_kit.h"

namespace orvane::test {
namespace {

using engine::ChunkPos;
using engine::TerrainKind;

int count(TerrainKit& kit, std::string_view name, ChunkPos pos) {
    return static_cast<int>(std::ranges::count(kit.chunk(pos).content, kit.registry.content_id(name)));
}

TEST(Ores, AreAsRichAsRegisteredAndDifferFromChunkToChunk) {
    TerrainKit kit(TerrainKind::flat, 1, {{"kit:coal", "kit:stone", 512, 8, 3}});
    // One cluster per 512 nodes makes 1000 clusters, and 8 ore nodes in each make 8000.
    EXPECT_NEAR(count(kit, "kit:coal", {0, -1, 0}), 8000, 300);
    EXPECT_TRUE(kit.chunk({0, -1, 0}).content != kit.chunk({1, -1, 0}).content);
}

TEST(Ores, KeepToTheirHostAndHeightsAndCarryTheirParam2) {
    TerrainKit kit(TerrainKind::flat, 1,
                   {{"kit:ore", "kit:stone", 20, 8, 3, /*height_min=*/-9, /*height_max=*/20, false, 128}});
    const engine::GeneratedChunk& chunk = kit.chunk({});
    EXPECT_EQ(std::ssize(chunk.param2), count(kit, "kit:ore", {}));
    const auto [lowest, highest] = std::ranges::minmax(chunk.param2, {}, [](auto& entry) { return entry.first.y; });
    EXPECT_EQ(lowest.first.y, -9);
    // The band reaches up to 20, but the host stone ends at -4 under the dirt, so the ore ends
    // there too.
    EXPECT_EQ(highest.first.y, -4);
    EXPECT_EQ(lowest.second, 128);
    EXPECT_EQ(kit.at(lowest.first), kit.registry.content_id("kit:ore"));
}

TEST(Ores, AbsheightMirrorsTheBandWithoutDoublingAnOverlap) {
    TerrainKit kit(TerrainKind::flat, 1,
                   {{"kit:mirrored", "kit:stone", 1000, 1, 1, 33, 112, true},
                    {"kit:high", "kit:stone", 1000, 1, 1, 33, 112, false},
                    {"kit:overlapping", "kit:stone", 1000, 1, 1, -200, 200, true}});
    // Mirroring 33..112 gives -112..-33, exactly this chunk, so 512000 / 1000 = 512 single nodes
    // fit.
    EXPECT_NEAR(count(kit, "kit:mirrored", {0, -1, 0}), 512, 10);
    EXPECT_EQ(count(kit, "kit:mirrored", {0, -2, 0}), 0);
    EXPECT_EQ(count(kit, "kit:high", {0, -1, 0}), 0);
    // The band -200..200 is its own mirror image. Placing it twice would give about 1024.
    EXPECT_NEAR(count(kit, "kit:overlapping", {0, -1, 0}), 512, 10);
}

TEST(Ores, SenselessDefinitionsPlaceNothing) {
    // In turn: a zero rarity, a zero count with a negative size, and a lowest height of 5 above a
    // highest of -99.
    TerrainKit kit(
        TerrainKind::flat, 1,
        {{"kit:ore", "kit:stone", 0}, {"kit:ore", "kit:stone", 99, 0, -3}, {"kit:ore", "kit:stone", 9, 1, 1, 5, -99}});
    EXPECT_EQ(count(kit, "kit:ore", {0, -1, 0}), 0);
}

}  // namespace
}  // namespace orvane::test
