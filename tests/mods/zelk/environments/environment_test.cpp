/*
 * Checks how positions are judged for a body, which joins a collision box, an environment and the
 * ability to fly. pos_quality gives separate scores, pos_is_ok reduces a position to one verdict,
 * and evaluate_state and compare_state hold scores against limits or against each other. The tests
 * alter a few nodes of a flat world whose ground lies at height 0, so a one-node body stands with
 * its centre at 1. Further tests cover the ring search and the height given to newly placed mobs.
 */
#include <array>
#include <set>

#include "tests/mods/zelk/test_kinds.h"
#include "zelk/environments/position_search.h"

namespace orvane::test {
namespace {

using namespace zelk;
using namespace zelk::environment;

class Environments : public ZelkTest {
protected:
    void SetUp() override { start_in_game({}); }

    // The lookup with at throws for an unknown envid, so a mistyped environment fails at once.
    Body body(const std::string& envid, bool canfly = false) {
        return {full_node_box, zelk_rtd().environment_list.at(envid), canfly};
    }

    void expect_verdict(const Body& judged, Vec3 pos, std::string_view quality, std::string_view code) {
        EXPECT_EQ(pos_quality(zelk_rtd(), pos, judged).shortstring(), quality) << str(pos);
        EXPECT_EQ(str(pos_is_ok(zelk_rtd(), pos, judged)), code) << str(pos);
    }
};

TEST_F(Environments, AWalkerIsJudgedByItsMediumAndItsGround) {
    // The altered nodes are four apart, so that each position judged below touches only one of
    // them.
    setnode({0, 1, 0}, "default:grass_3");
    setnode({4, 0, 0}, "air");
    setnode({8, 0, 0}, "default:water_source");
    setnode({12, 0, 0}, "default:sand");
    setnode({16, 0, 0}, "default:glass");
    setnode({20, 1, 0}, "default:dirt");
    const Body grazer = body("meadow"), wolf = body("on_ground_2");

    // The fields are validity, medium, geometry with its value at the centre, three surface
    // scores, and height within the band.
    expect_verdict(grazer, {0, 1, 0}, "true:100;100,100;100,100,100;100", "ok");
    // The box reaches from 2.8 to 3.8 and the hole starts at 3.5, so the geometry falls to 60
    // while the centre, still over solid ground, keeps 100.
    expect_verdict(grazer, {3.3, 1, 0}, "true:100;60,100;100,100,100;100", "ok");
    expect_verdict(grazer, {4, 1, 0}, "true:100;30,30;100,0,0;100", "drop");
    // Here 0.3 of the box hangs over water. The lowest surface score drops to 10, but the centre
    // is on good ground and the verdict stays ok.
    expect_verdict(grazer, {7.3, 1, 0}, "true:100;100,100;10,100,100;100", "ok");
    expect_verdict(grazer, {8, 0, 0}, "true:20;100,100;100,100,100;100", "in_water");
    expect_verdict(grazer, {12, 1, 0}, "true:100;100,100;60,60,60;100", "possible_surface");
    // The same sand is merely possible for the meadow but wrong for on_ground_2.
    expect_verdict(wolf, {12, 1, 0}, "true:100;100,100;30,30,30;100", "wrong_surface");
    expect_verdict(body("on_ground_1"), {16, 1, 0}, "true:100;100,100;100,100,100;100", "ok");
    // The scores equal those of the next check but the verdict differs, so the scores alone do not
    // decide between collision and collision_jumpable.
    expect_verdict(grazer, {19.3, 1, 0}, "true:5;100,100;100,100,100;100", "collision");
    expect_verdict(grazer, {20, 1, 0}, "true:5;100,100;100,100,100;100", "collision_jumpable");
    EXPECT_EQ(pos_is_ok(zelk_rtd(), {40000, 1, 0}, grazer), Suitability::invalid);
    // Water counts as possible although its verdict is in_water; a node filled with dirt does not.
    EXPECT_TRUE(possible_pos(zelk_rtd(), grazer, {8, 0, 0}));
    EXPECT_FALSE(possible_pos(zelk_rtd(), grazer, {20, 1, 0}));
}

TEST_F(Environments, ABandIsAboveTheGroundInAirAndAbsoluteInWater) {
    // The fish is held to fixed heights: -10 is within its band and -11 is below it, however deep
    // the column goes.
    fill({5, -12, 0}, {5, 0, 0}, "default:water_source");
    // At 12 the bird is higher than the 6 accepted over open ground, yet below its limit, because
    // only two nodes separate it from this stone.
    setnode({9, 10, 0}, "default:stone");
    const Body bird = body("flight_1", true), fish = body("shallow_waters", true);

    expect_verdict(bird, {0, 6, 0}, "true:100;0,0;100,0,0;100", "ok");
    expect_verdict(bird, {0, 25, 0}, "true:100;0,0;100,0,0;60", "above_limit");
    expect_verdict(bird, {9, 12, 0}, "true:100;0,0;100,0,0;30", "below_limit");
    expect_verdict(fish, {5, -10, 0}, "true:100;0,0;100,0,0;100", "ok");
    expect_verdict(fish, {5, -11, 0}, "true:100;0,0;100,0,0;30", "below_limit");
    expect_verdict(fish, {5, 3, 0}, "true:10;0,0;100,0,0;100", "in_air");

    // The fish has no gravity in water and the full value in air, while the bird in water gets a
    // weaker pull of -2.5.
    EXPECT_EQ(get_default_gravity(zelk_rtd(), {5, -3, 0}, fish), 0);
    EXPECT_EQ(get_default_gravity(zelk_rtd(), {5, 3, 0}, fish), -9.81);
    EXPECT_EQ(get_default_gravity(zelk_rtd(), {5, -3, 0}, bird), -2.5);
}

TEST_F(Environments, ABirdMaySpawnOverWhateverCoversTheGround) {
    const std::array covers{"default:grass_2", "default:papyrus", "default:leaves", "default:sand",
                            "default:water_source"};
    // canfly stays false here, unlike for the bird in the band test.
    const Body spawned_bird = body("flight_1");
    for (std::size_t i = 0; i < covers.size(); ++i) {
        const NodePos cover{4 * static_cast<int>(i), 1, 0};
        setnode(cover, covers[i]);
        EXPECT_TRUE(evaluate_state(pos_quality(zelk_rtd(), cover.above().center(), spawned_bird), LT_SAFE_POS))
            << covers[i];
    }
}

TEST_F(Environments, TheRingSearchDrawsFromAllRingsButNeverTheStart) {
    fill({-2, 0, -2}, {2, 0, 2}, "default:sand");
    const Body grazer = body("meadow");
    const auto search = [&](int radius, Ground ground) {
        std::set<NodePos> found;
        // If the eight cells are equally likely, a hundred draws miss one of them about once in
        // 80,000 runs, so the set can be compared as though the search were exhaustive.
        for (int draw = 0; draw < 100; ++draw) {
            // This start rounds to the node 0, 1, 0, the cell that must not be returned.
            const auto cell = get_suitable_pos_same_level(zelk_rtd(), {0.4, 0.6, -0.5}, radius, grazer, ground);
            if (cell) found.insert(to_node(*cell));
        }
        return found;
    };
    EXPECT_EQ(search(2, Ground::good).size(), 0u);
    // preferably_good falls back on possible ground where no good ground exists: all eight
    // neighbours, although good alone found nothing.
    EXPECT_EQ(search(1, Ground::preferably_good).size(), 8u);

    // One good node lies under the start, one in the first ring and one in the second. The result
    // holds the last two, so the search does not stop at the nearest ring.
    for (const NodePos good : {NodePos{0, 0, 0}, NodePos{1, 0, 1}, NodePos{-2, 0, 1}}) setnode(good, "default:dirt");
    EXPECT_THAT(search(2, Ground::preferably_good), testing::ElementsAre(NodePos{-2, 1, 1}, NodePos{1, 1, 1}));
    EXPECT_EQ(search(1, Ground::good_or_possible).size(), 8u);
}

TEST_F(Environments, ATakenNameKeepsItsDescription) {
    // The refused description has a single medium; the counts below show that the earlier one was
    // left whole.
    EXPECT_FALSE(zelk_register_environment(zelk_rtd(), "on_ground_2", {.media = {"air"}}));
    const EnvironmentDescription& kept = body("on_ground_2").environment.description;
    EXPECT_EQ(kept.media.size(), 20u);
    EXPECT_EQ(kept.surfaces->good.size(), 14u);
}

class BasePositions : public ZelkTest {
protected:
    void SetUp() override { start_in_game({follower()}); }
};

TEST_F(BasePositions, ATallMobIsLiftedOntoTheGroundButNotOntoAPlant) {
    struct Case {
        Vec3 set_at;
        double stands_at;  // the follower's feet are one node below its centre
    };
    setnode({4, 1, 0}, "default:grass_1");
    setnode({8, 1, 0}, "default:grass_1");
    // The ground ends at 0.5 and the feet are 1 below the centre, which gives 1.5, even inside the
    // plant at 4. When set at 2 the feet are at 1, clear of the ground, and the mob stays put.
    for (const Case& set : {Case{{0, 1, 0}, 1.5}, Case{{4, 1, 0}, 1.5}, Case{{8, 2, 0}, 2}}) {
        const Object placed = spawn("test:follower", set.set_at);
        EXPECT_EQ(placed.position()->y, set.stands_at) << str(set.set_at);
        // The recorded spawnpoint has to follow the corrected height, not the one asked for.
        EXPECT_EQ(mob(placed).dynamic_data.spawning.spawnpoint.y, set.stands_at) << str(set.set_at);
    }
}

TEST(Qualities, OneThatBeatsTheOldStateIsExcusedAllButMediumAndCentre) {
    const PositionQuality adrift{.geometry_quality = GQ_NONE}, edge{.geometry_quality = GQ_PARTIAL};
    const PositionQuality wet{.media_quality = MQ_IN_WATER, .geometry_quality = GQ_FULL};
    // -1 means that the first is better and 1 that it is worse. edge against wet gives 0, as one
    // wins on medium and the other on geometry.
    EXPECT_EQ(compare_state(edge, adrift), -1);
    EXPECT_EQ(compare_state(edge, wet), 0);
    EXPECT_EQ(compare_state({.valid = false, .geometry_quality = GQ_FULL}, adrift), 1);

    // GQ_PARTIAL misses the GQ_FULL limit but passes because it improves on adrift. Against itself
    // it improves nothing, so the limit holds.
    EXPECT_TRUE(evaluate_state(edge, {.old_state = &adrift, .min_geom = GQ_FULL}));
    EXPECT_FALSE(evaluate_state(edge, {.old_state = &edge, .min_geom = GQ_FULL}));
    EXPECT_FALSE(evaluate_state(edge, {.old_state = &adrift, .min_geom_center = GQ_FULL}));
    EXPECT_FALSE(evaluate_state({.valid = false}, {}));
}

}  // namespace
}  // namespace orvane::test
