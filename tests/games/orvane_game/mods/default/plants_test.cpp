/*
 * Tests how plants change over time and under a player's hands: grass spreading and dying, columns
 * falling, leaves decaying and saplings growing. Growth and decay happen by chance, so the tests
 * either use many nodes and ask for at least one change, or wait until a state is reached and then
 * go on waiting to see that it lasts. The difference between build, done as a player, and setnode,
 * done by code, decides which leaves may decay.
 */
#include <set>

#include "tests/games/orvane_game/mods/default/base_world_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class Plants : public BaseWorldTest {
protected:
    // The search starts at ground level and stops at y = 20, so anything higher goes unseen.
    std::vector<NodePos> all(std::string_view name) { return find(name, {-32, 0, -32}, {47, 20, 47}); }
};

TEST_F(Plants, GrassFollowsWhatLiesOnTheDirt) {
    const std::string dirt = "default:dirt", grass = "default:dirt_with_grass";
    // An unknown node on top leaves both as they are: dirt does not turn to grass, nor grass to
    // dirt.
    const struct {
        std::string soil, cover, becomes;
    } cases[] = {
        {dirt, "air", grass},
        {dirt, "default:glass", grass},
        {dirt, "default:snow", "default:dirt_with_snow"},
        {dirt, "default:water_source", dirt},
        {dirt, "default:stone", dirt},
        {dirt, "absent:node", dirt},
        {grass, "default:stone", dirt},
        {grass, "default:water_source", dirt},
        {grass, "default:leaves", grass},
        {grass, "absent:node", grass},
        {"default:dirt_with_grass_footsteps", "default:stone", "default:dirt_with_grass_footsteps"},
    };
    // Each case is a long row, so that some of it has its turn within the wait.
    const auto row = [](int index) { return Area{{-32, 0, index * 2}, {47, 0, index * 2}}; };
    for (int index = 0; const auto& each : cases) {
        const auto [from, to] = row(index++);
        fill(from, to, each.soil);
        for (NodePos pos = from.above(); pos.x <= to.x; ++pos.x) set_any_node(pos, each.cover, 1);
    }
    set_time(0);
    wait(40);
    // Row 0 is bare dirt under air, the case most ready to grow.
    EXPECT_THAT(find(grass, row(0).min, row(0).max), IsEmpty()) << "nothing grows at night";
    set_time(0.5);
    wait(40);
    for (int index = 0; const auto& [soil, cover, becomes] : cases) {
        const auto [from, to] = row(index++);
        // Where nothing may change, all 80 nodes must still be there; where something does, one
        // changed node is proof enough.
        EXPECT_GE(find(becomes, from, to).size(), becomes == soil ? 80 : 1) << soil << " under " << cover;
    }
}

TEST_F(Plants, SnowWhitensTheGrassAtOnce) {
    build(spot, "default:snow");
    EXPECT_EQ(node(ground), "default:dirt_with_snow");
}

TEST_F(Plants, PlacedGrassTakesAnySizeAndCostsOneItem) {
    std::set<std::string> sizes;
    wield("default:grass_1 50");
    // A buried node offers no room for the grass, so nothing may be spent.
    place(ground.below(2));
    EXPECT_EQ(wielded(), "default:grass_1 50");
    // Each turn replaces the grass of the turn before. If the five sizes are equally likely, the
    // chance that 50 turns miss a given one is 0.8 to the power of 50, about 1 in 70000.
    for (int left = 49; left >= 0; --left) {
        place(ground);
        sizes.insert(node(spot));
        ASSERT_EQ(count("default:grass_1"), left);
    }
    EXPECT_THAT(sizes, SizeIs(5));
}

TEST_F(Plants, DiggingAColumnBringsDownWhatStandsOnIt) {
    for (const std::string plant : {"default:papyrus", "default:cactus"}) {
        // The column has 41 nodes; digging the second brings down 40 and leaves the lowest.
        fill(spot, spot.above(40), plant);
        EXPECT_TRUE(dig(spot.above()));
        EXPECT_EQ(count(plant), 40);
        EXPECT_THAT(all(plant), testing::ElementsAre(spot));
        wield_hand();
    }

    fill(spot, spot.above(3), "default:papyrus");
    // The third of four nodes is alice's, so bob gets the two below it and the fall ends there.
    const ProtectedArea land(host(), {spot.above(2), spot.above(2)}, "alice");
    join("bob");
    dig(spot);
    EXPECT_EQ(count("default:papyrus"), 2);
}

TEST_F(Plants, LeavesAndApplesFallAwayFromTrunksUnlessAPlayerPlacedThem) {
    const NodePos hedge{6, 1, 2}, jungle_hedge{6, 1, 6};
    build(spot, "default:apple");
    build(hedge, "default:leaves");
    build(jungle_hedge, "default:jungleleaves");
    // Set by code and far from any trunk, this apple has to fall, unlike the one built at spot.
    setnode({9, 5, 9}, "default:apple");
    fill({-25, 5, -25}, {-11, 5, -11}, "default:leaves");
    // The trunk takes the middle of a square of 15 * 15 leaves.
    setnode({-18, 5, -18}, "default:jungletree");
    setnode({47, 5, 0}, "default:leaves");  // its trunk may be beyond the loaded map
    wait(20);
    restart();  // what a player placed is told apart by what the world keeps

    // Leaves up to 3 nodes from the trunk stay, a square of 7 * 7 less the trunk itself, plus the
    // hedge and the leaf at x = 47: 50 in all.
    const std::size_t spared = 7 * 7 - 1 + 1 + 1;
    // The 2 are the jungle hedge and the apple at spot, which belong to the same group.
    ASSERT_TRUE(wait_until([&] { return all("group:leafdecay").size() <= spared + 2; }, 600));
    // Waiting on shows that decay has stopped at this number and was not just passing through it.
    wait(60);
    EXPECT_THAT(all("default:leaves"), SizeIs(spared));
    EXPECT_THAT(all("default:leaves"), testing::Contains(hedge));
    EXPECT_THAT(all("default:jungleleaves"), testing::ElementsAre(jungle_hedge));
    EXPECT_THAT(all("default:apple"), testing::ElementsAre(spot));
    const auto dropped = dropped_items();
    EXPECT_THAT(dropped, Each(testing::AnyOf("default:apple", "default:sapling")));
    // The one apple is the loose one. The 176 decayed leaves drop no leaves, just a sapling now
    // and then.
    EXPECT_THAT(dropped, testing::Contains("default:apple").Times(1));
    EXPECT_THAT(dropped, testing::Contains("default:sapling"));
}

TEST_F(Plants, SaplingsOnSoilGrowIntoTreesThatKeepTheirLeaves) {
    const NodePos jungle{20, 1, 20}, on_stone{-20, 1, -20}, at_the_edge{47, 1, 0};
    setnode(on_stone.below(), "default:stone");
    for (const NodePos pos : {spot, on_stone, at_the_edge}) setnode(pos, "default:sapling");
    setnode(jungle, "default:junglesapling");
    ASSERT_TRUE(wait_until([&] { return node(spot) == "default:tree" && node(jungle) == "default:jungletree"; }, 400));
    const auto crowns = all("group:leafdecay");
    // The crowns were not built by a player, so it is their own trunks that must hold them.
    wait(200);
    EXPECT_EQ(all("group:leafdecay"), crowns);
    // One sapling lacks soil; the other stands at x = 47, where its tree would reach past the area
    // in use.
    EXPECT_THAT(all("default:sapling"), testing::ElementsAre(on_stone, at_the_edge));
}

}  // namespace
}  // namespace orvane::test
