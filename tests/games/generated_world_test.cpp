/*
 * Starts a real game on hilly terrain for several seeds and checks what the mods add to generated
 * land: plants, clay, ores and trees. The tests move the player from chunk to chunk with visit(),
 * which returns the bounds that they then search by node name.
 */
#include <algorithm>

#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::IsEmpty;

// WithParamInterface adds just the seed parameter, since WorldTest already brings the test base
// class.
class GeneratedWorld : public WorldTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    void SetUp() override {
        start({.mods = {"default", "flowers"}, .hills = true, .seed = GetParam()});
        join();
    }

    // Loads a chunk, counted from the one at the origin.
    Area visit(NodePos chunk) {
        // Chunks are 80 nodes wide and the one at the origin starts at -32, so chunk 1 spans 48 to
        // 127.
        const NodePos corner = chunk * 80 - NodePos{32, 32, 32};
        go_to((chunk * 80).center());
        return {corner, corner + NodePos{79, 79, 79}};
    }
};

TEST_P(GeneratedWorld, EveryPlantGrowsOnItsGroundAndClayLiesInTheShallows) {
    // Maps what is still to be found to the ground it needs. Clay has no ground here; its height
    // is checked instead.
    std::map<std::string, std::string> missing{
        {"default:papyrus", "default:dirt_with_grass"},
        {"default:cactus", "default:desert_sand"},
        {"default:dry_shrub", "default:desert_sand"},
        {"default:clay", ""},
    };
    for (const auto name : {"default:grass_1", "default:grass_5", "flowers:tulip", "flowers:rose", "flowers:geranium",
                            "flowers:viola", "flowers:dandelion_yellow", "flowers:dandelion_white"}) {
        missing[name] = "default:dirt_with_grass";
    }
    const auto is_found_in = [this](const Area& chunk, const std::string& name, const std::string& ground) {
        const auto found = find(name, chunk.min, chunk.max);
        for (const NodePos pos : found) {
            if (ground.empty()) {
                EXPECT_TRUE(pos.y >= -10 && pos.y <= 0) << name << " at " << str(pos);
            } else {
                // The name itself is accepted below because papyrus and cactus grow in stacks.
                EXPECT_THAT(node(pos.below()), testing::AnyOf(ground, name)) << name << " at " << str(pos);
            }
        }
        return !found.empty();
    };
    for (int x = -6; x <= 6; ++x) {
        for (int z = -6; z <= 6 && !missing.empty(); ++z) {
            const Area chunk = visit({x, 0, z});
            // A name is dropped at its first chunk, but all its nodes in that chunk are checked.
            // Once the map is empty, no more chunks are visited.
            std::erase_if(missing, [&](const auto& entry) { return is_found_in(chunk, entry.first, entry.second); });
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_P(GeneratedWorld, EachOreBeginsAtItsDepth) {
    const std::pair<std::string, int> ores[] = {
        {"stone_with_coal", 64},  {"stone_with_iron", 2},   {"stone_with_copper", -16},
        {"stone_with_mese", -64}, {"stone_with_gold", -64}, {"stone_with_diamond", -128},
        {"mese", -1024},
    };
    for (const int depth : {0, -1, -2, -4, -14}) {
        const auto [min, max] = visit({0, depth, 0});
        for (const auto& [ore, highest] : ores) {
            const auto found = find("default:" + ore, min, max);
            // An ore must be missing exactly when the whole chunk lies above its limit. Diamond
            // starts at -128: chunk -1 has its bottom at -112 and holds none, while chunk -2 goes
            // down to -192 and must have some.
            EXPECT_EQ(found.empty(), min.y > highest) << ore << " above y = " << min.y;
            EXPECT_TRUE(std::ranges::all_of(found, [&](NodePos pos) { return pos.y <= highest; })) << ore;
        }
    }
}

TEST_P(GeneratedWorld, NoWildTreeLosesItsLeaves) {
    // Nodes that are not loaded read as "ignore". They count as support, because the trunk may
    // stand beyond the loaded area.
    const NodeSet& holds = host().registry().node_set({"group:tree", "ignore"});
    for (int x = -4; x <= 4; ++x) {
        // Using x for z as well walks a diagonal, nine chunks in all.
        const auto [min, max] = visit({x, 0, x});
        for (const NodePos leaf : find("group:leafdecay", min, max)) {
            ASSERT_TRUE(host().map().has_node_near(leaf, 3, holds)) << str(leaf);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedWorld, testing::Values(1, 2, 77, 123456789));

}  // namespace
}  // namespace orvane::test
