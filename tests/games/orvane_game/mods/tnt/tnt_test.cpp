/*
 * Sets off TNT by torch, gunpowder, lava and the wiring effector, then checks the hole, the drops,
 * the harm to objects and the printed summary of each blast. start_with opens a world with a given
 * radius cap, and detonate skips the fuse where a test is about the blast alone. Numbers left to
 * chance are checked within margins or worked out from what is left standing.
 */
#include "tnt/tnt.h"

#include "tests/games/game_test.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr NodePos deep{10, -15, 10};  // in solid rock
constexpr NodePos high{10, 20, 10};   // in open air

class Tnt : public GameTest {
protected:
    // The cap is passed as text so that a value that is no number can be tried too. alice joins
    // well away from both deep and high.
    void start_with(const char* radius_max = "25") {
        start({.mods = {"tnt"},
               .load = [](Host& host) { host.registry().register_entity({.name = "test:dummy", .hp_max = 100}); },
               .settings = {{"tnt_radius_max", radius_max}}});
        join("alice", Vec3{-10, 1, -10});
    }

    // As a wiring mod would.
    void detonate(NodePos pos) {
        setnode(pos, "tnt:tnt");
        const Node charge = host().map().get_node(pos);
        mod<tnt::Tnt>().mesecons.at(charge.id).effector.action_on(pos, charge);
        // The blast is over after this one step, so callers can check its results at once.
        step();
    }

    int count_around(std::string_view name, NodePos center, int radius) {
        // The cube has 2 * radius + 1 nodes on a side, 125 in all for radius 2.
        const Area cube = Area::around(center, radius);
        return static_cast<int>(find(name, cube.min, cube.max).size());
    }
};

TEST_F(Tnt, ATorchLightsItAndFourSecondsLaterThereIsAHole) {
    start_with();
    const Area rock = Area::around(deep, 2);
    fill(rock.min, rock.max, "default:stone");
    setnode(deep, "tnt:tnt");
    punch(deep);
    EXPECT_EQ(node(deep), "tnt:tnt");
    wield("default:torch");
    punch(deep);
    // Just short of the fuse of 4 seconds; the 0.2 below carries it over.
    wait(3.9);
    EXPECT_EQ(node(deep), "tnt:tnt_burning");

    wait(0.2);
    EXPECT_EQ(node(deep), "tnt:boom");
    const int destroyed = count_around("air", deep, 5);
    // All 27 nodes of the inner cube are gone, but the centre holds tnt:boom rather than air.
    EXPECT_EQ(count_around("air", deep, 1), 26);
    // Radius 5 found no more air than radius 2 does, so nothing further out was destroyed.
    EXPECT_EQ(count_around("air", deep, 2), destroyed);
    // The outer layer has 125 - 27 = 98 nodes, each destroyed with a chance of about 0.8, which
    // makes some 104 in all.
    EXPECT_NEAR(destroyed, 26 + 98 * 0.8, 12);
    EXPECT_THAT(output.prints, ElementsAre(str("TNT exploded=1 radius=2 destroyed=", destroyed)));
    EXPECT_THAT(sounds(), ElementsAre("tnt_ignite", "tnt_explode"));
    EXPECT_EQ(output.particles.size(), 1);

    ASSERT_THAT(dropped_items(), ElementsAre(StartsWith("default:cobble ")));
    // About two thirds of the stone comes back as cobble, near 70 here, so it fits in one stack of
    // 99.
    EXPECT_NEAR(ItemStack(dropped_items()[0]).count, destroyed * 2 / 3, 15);
    wait(0.5);
    EXPECT_EQ(node(deep), "air");
}

TEST_F(Tnt, TntThatIsGoneDoesNotExplode) {
    start_with();
    setnode(deep, "tnt:tnt");
    mod<tnt::Tnt>().burn(deep);
    setnode(deep, "default:stone");
    wait(2);
    EXPECT_THAT(output.prints, IsEmpty());
}

TEST_F(Tnt, WoodBurnsAndOtherDropsComeInFullStacks) {
    start_with();
    const Area cube = Area::around(high, 2);
    fill(cube.min, cube.max, "default:clay");
    setnode(high.above(), "default:wood");
    set_any_node(high.below(), "absent:node");
    detonate(high);

    EXPECT_EQ(node(high.above()), "fire:basic_flame");
    // The cube of 125 holds 122 clay, less the charge, the wood and the unregistered node, and
    // each clay gives 4 lumps. If 22 were left standing, 400 lumps would make four stacks of 99
    // and one of 4. The wood leaves a flame instead of a drop.
    const int lumps = 4 * (122 - count_around("default:clay", high, 2));
    std::vector<std::string> expected(lumps / 99, "default:clay_lump 99");
    expected.push_back(ItemStack("default:clay_lump", lumps % 99).to_string());
    expected.push_back("absent:node");
    EXPECT_THAT(dropped_items(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Tnt, UnloadedSpaceIsNeitherDestroyedNorDropped) {
    start_with();
    // The blast reaches from 45 to 49 on each axis, while loaded space ends at 47.
    detonate({47, 47, 47});
    EXPECT_THAT(output.prints, ElementsAre("TNT exploded=1 radius=2 destroyed=0"));
    EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(Tnt, AChainGrowsTheBlastUpToTheCapAndLightsTheRest) {
    // The chain takes in blocks until its radius reaches or passes the cap: 2 blocks make 3, and
    // 63 make 25.2. The rest is lit and explodes later. A single block keeps its radius of 2 even
    // under a cap of 1. The text "wide" is logged, and the chain still stops.
    const struct {
        const char* radius_max;
        int blocks;
        const char* first_blast;
        bool more_follow;
    } cases[] = {
        {"25", 2, "exploded=2 radius=3 ", false},       {"3", 3, "exploded=2 radius=3 ", true},
        {"1", 2, "exploded=1 radius=2 ", true},         {"25", 14, "exploded=14 radius=10.5 ", false},
        {"wide", 64, "exploded=63 radius=25.2 ", true},
    };
    for (const auto& [radius_max, blocks, first_blast, more_follow] : cases) {
        SCOPED_TRACE(radius_max);
        start_with(radius_max);
        // Fills rows of 4 along x, then z, then y, so that the blocks touch and 64 of them make a
        // full 4 by 4 by 4 cube.
        for (int i = 0; i < blocks; ++i) setnode(high + NodePos{i % 4, i / 16, i / 4 % 4}, "tnt:tnt");
        detonate(high);
        EXPECT_THAT(output.prints, ElementsAre(StartsWith(str("TNT ", first_blast))));
        EXPECT_EQ(logged("tnt_radius_max"), !parse_number(radius_max));

        wait(2);
        EXPECT_EQ(output.prints.size(), more_follow ? 2 : 1);
        EXPECT_EQ(count_around("air", high, 4), 9 * 9 * 9);
        // Each case starts a world of its own with another cap, so this one is closed and its
        // output dropped.
        stop();
        output = {};
    }
}

TEST_F(Tnt, ABlastHurtsAndThrowsByDistance) {
    start_with();
    const Vec3 center = high.center();
    go_to(center.above(4));
    const Object at_center = spawn("test:dummy", center);
    const Object near = spawn("test:dummy", center + Vec3{-2, 0, 0});
    const Object far = spawn("test:dummy", center + Vec3{4.5, 0, 0});
    const Object item = host().objects().add_item(center.below(), "default:stick");
    detonate(high);

    // Harm falls with distance: 20 at distance 2 and 10 at distance 4, while the dummy at 4.5 is
    // out of reach and not even pushed.
    EXPECT_EQ(player().hp(), 10);
    EXPECT_EQ(at_center.hp(), 0);
    // The push goes away from the centre on x and z, and an axis without offset counts as
    // positive. So the centre gives {1, 2, 1}, and an offset of -2 on x gives {-1, 2, 1}.
    EXPECT_EQ(at_center.velocity(), (Vec3{1, 2, 1}));
    EXPECT_EQ(near.hp(), 80);
    EXPECT_EQ(near.velocity(), (Vec3{-1, 2, 1}));
    EXPECT_EQ(far.hp(), 100);
    EXPECT_EQ(far.velocity(), Vec3{});
    EXPECT_EQ(item.velocity().x, 1);
}

TEST_F(Tnt, GunpowderBurnsAlongItsTrailOneNodeASecond) {
    start_with();
    // The trail climbs a step along x and goes down one along z, and the fire must follow both.
    // The separate node touches the start only by a horizontal corner and must stay unlit.
    const NodePos trail[] = {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {2, 1, 1}};
    const NodePos diagonal{-1, 1, -1};
    for (const NodePos pos : trail) setnode(pos, "tnt:gunpowder");
    setnode(diagonal, "tnt:gunpowder");
    setnode({2, 1, 2}, "tnt:tnt");
    wield("default:torch");
    punch(trail[0]);
    for (const NodePos pos : trail) {
        wait(0.75);
        // The searched box holds the whole trail, so a single match also means that the earlier
        // nodes have burnt out. The two waits add up to one second per node.
        EXPECT_THAT(find("tnt:gunpowder_burning", {-2, 1, -2}, {3, 2, 2}), ElementsAre(pos));
        wait(0.25);
    }
    EXPECT_EQ(node(diagonal), "tnt:gunpowder");
    EXPECT_EQ(node({2, 1, 2}), "tnt:tnt_burning");
    wait(1);
    EXPECT_THAT(sounds(), Contains("tnt_explode"));
}

TEST_F(Tnt, LavaSetsItOff) {
    start_with();
    setnode(deep, "tnt:tnt");
    setnode(deep.above(), "default:lava_source");
    EXPECT_TRUE(wait_until([&] { return !output.prints.empty(); }, 200));
    // There is no tnt_ignite, so lava sets off the blast without lighting the fuse first.
    EXPECT_THAT(sounds(), ElementsAre("tnt_explode"));
}

}  // namespace
}  // namespace orvane::test
