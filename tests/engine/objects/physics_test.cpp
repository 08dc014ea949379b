/*
 * Checks how objects move through the map: free flight, resting, collision, climbing steps,
 * getting out of solid nodes and noticing changes. Each test launches objects from the fixture's
 * types, waits a known time and compares positions computed from speed, acceleration and box size.
 * A walker's sides are 0.4 from its position, its feet 0.7 below and its head 0.9 above, which
 * explains most of the numbers.
 */
#include <numbers>

#include "tests/engine/objects/objects_test.h"

namespace orvane::test {
namespace {

using Physics = ObjectsTest;

TEST_F(Physics, NothingButTheGamesAccelerationChangesAVelocity) {
    const Object drifting = launch("test:walker", {0, 20, 0}, {1, 0, 0}, {});
    const Object falling = launch("test:walker", {0, 30, 0}, {0, 0, 2});
    const Object ghost = launch("test:ghost", {0, 5, 0}, {});
    wait(2);
    EXPECT_THAT(drifting.position(), is_at({2, 20, 0}));
    // 30 - 10 * 2 * 2 / 2 = 10. Moving each step by its final speed alone would end half a node
    // lower, far outside the tolerance.
    EXPECT_THAT(falling.position(), is_at({0, 10, 4}));
    // A ghost does not collide, so it falls on through the ground.
    EXPECT_THAT(ghost.position(), is_at({0, -15, 0}));
}

TEST_F(Physics, TheRestingHeightIsExactAndDoesNotDrift) {
    // From a fall, exactly on the ground, a rounding error below it and 0.3 deep in it, the walker
    // has to reach the same height.
    for (const double height : {7.31, standing, standing - 1e-12, standing - 0.3}) {
        const Object walker = launch("test:walker", {0, height, 0}, {1.3, 0, 0.7});
        wait(2);
        for (int i = 0; i < 200; ++i) {
            step();
            // Compared without tolerance, since a tiny error in each step would add up.
            ASSERT_EQ(walker.position()->y, standing) << height;
            ASSERT_EQ(walker.velocity(), (Vec3{1.3, 0, 0.7})) << height;
        }
    }
}

TEST_F(Physics, AFastObjectDoesNotTunnel) {
    // The near face of this wall is at x 9.5.
    fill({10, 1, -30}, {10, 46, 46}, "basic:glass");
    for (const double speed : {25.0, 1e3, 1e9, 1e308}) {
        // At y 5.5 and z 0.5 the path runs along the edge where four nodes meet, and must not slip
        // between them. The largest speed is close to the limit of a double.
        const Object arrow = launch("test:point", {0, 5.5, 0.5}, {speed, 0, 0}, {speed, 0, 0});  // along a seam
        const Object meteor = launch("test:walker", {0, 20, 0}, {0, -speed, 0});
        wait(1);
        EXPECT_THAT(arrow.position(), is_at({9.5, 5.5, 0.5})) << speed;
        EXPECT_THAT(meteor.position(), is_at({0, standing, 0})) << speed;
        EXPECT_EQ(arrow.velocity(), Vec3{});
    }
}

TEST_F(Physics, ABlockedAxisStopsWhileTheOthersGoOn) {
    fill({2, 1, -5}, {2, 2, 10}, "basic:stone");
    const Object walker = launch("test:walker", {0, standing, 0}, {2, 0, 1});
    wait(3);
    // The wall's face at 1.5 less the half width of 0.4 gives 1.1, while z goes on for 3 s at
    // speed 1.
    EXPECT_THAT(walker.position(), is_at({1.1, standing, 3}));
    EXPECT_EQ(walker.velocity(), (Vec3{0, 0, 1}));
}

TEST_F(Physics, UnloadedMapAndUnregisteredNodesAreSolidAndPlantsAreNot) {
    host().map().set_node({5, 1, 5}, {host().registry().content_id("absent:node")});
    setnode({45, 1, 0}, "basic:plant");
    const Object runner = launch("test:walker", {40, standing, 0}, {10, 0, 0});
    const Object sitter = launch("test:walker", {5, 5, 5}, {});
    wait(2);
    // The plant at 45 does not hold the runner. The first node that is not loaded, 48, begins at
    // 47.5 and stops it at 47.1.
    EXPECT_THAT(runner.position(), is_at({47.1, standing, 0}));
    EXPECT_THAT(sitter.position(), is_at({5, standing + 1, 5}));
}

TEST_F(Physics, NodeBoxesTurnWithTheirFacing) {
    struct Case {
        int facing;
        Vec3 high, low;  // points above the node's two levels
    };
    // Facings 0 to 3 turn the upper half to +z, +x, -z and -x. Facing 4 tips the stair over: its
    // full half stands upright at -z and reaches 1.5, while the other side ends at 1.
    for (const auto& [facing, high, low] : std::vector<Case>{{0, {0, 3, 0.25}, {0, 3, -0.25}},
                                                             {1, {0.25, 3, 0}, {-0.25, 3, 0}},
                                                             {2, {0, 3, -0.25}, {0, 3, 0.25}},
                                                             {3, {-0.25, 3, 0}, {0.25, 3, 0}},
                                                             {4, {0, 3, -0.25}, {0, 3, 0.25}}}) {
        setnode({0, 1, 0}, "test:stair", facing);
        const Object upper = launch("test:point", high, {}), lower = launch("test:point", low, {});
        wait(1);
        EXPECT_THAT(upper.position(), is_at(high.with_y(1.5))) << facing;
        EXPECT_THAT(lower.position(), is_at(low.with_y(1))) << facing;
    }
}

TEST_F(Physics, StepsAreClimbedUpToTheStepHeightWhereThereIsHeadroom) {
    struct Case {
        const char* step;
        int ceiling;
        double stepheight;
        Vec3 end;
    };
    const Vec3 stopped{1.1, standing, 0};
    // A slab rises 0.5 and a stone 1. With the ceiling at 4 its underside is 3.5: a lift by the
    // full 1.6 would put the head at 3.7, but on the stone it is at 3.1 and fits. A ceiling at 3
    // leaves 2.5, which is too low.
    for (const Case& each : std::vector<Case>{{"basic:slab", 9, 0, stopped},
                                              {"basic:slab", 9, 0.5, {4, standing + 0.5, 0}},
                                              {"basic:stone", 9, 0.6, stopped},
                                              {"basic:stone", 4, 1.6, {4, standing + 1, 0}},
                                              {"basic:stone", 3, 1.6, stopped}}) {
        // Clears the corridor of the previous case before the next step and ceiling are built.
        fill({0, 1, 0}, {6, 9, 0}, "air");
        fill({2, 1, 0}, {6, 1, 0}, each.step);
        fill({0, each.ceiling, 0}, {6, each.ceiling, 0}, "basic:stone");
        const Object walker = launch("test:walker", {0, standing, 0}, {2, 0, 0});
        walker.set_stepheight(each.stepheight);
        wait(2);
        EXPECT_THAT(walker.position(), is_at(each.end)) << each.step << each.ceiling << ' ' << each.stepheight;
    }
}

TEST_F(Physics, ABuriedObjectStaysWhereItIsAndCanLeave) {
    fill({0, 1, 0}, {0, 3, 0}, "basic:stone");
    const Object buried = launch("test:walker", {0, 1.5, 0}, {});
    const Object deep = launch("test:walker", {5, -10, 0}, {});
    wait(2);
    // Gravity pulls on both all the time, yet an object inside solid nodes does not sink.
    EXPECT_THAT(buried.position(), is_at({0, 1.5, 0}));
    EXPECT_THAT(deep.position(), is_at({5, -10, 0}));

    buried.set_velocity({1, 0, 0});
    wait(2);
    EXPECT_THAT(buried.position(), is_at({2.5, standing, 0}));  // it slips out of the last half node
}

TEST_F(Physics, AnObjectThatJutsIntoWallsAndACeilingSlipsOutInsteadOfHangingThere) {
    fill({1, 1, -1}, {1, 4, 1}, "basic:stone");
    fill({-1, 1, 1}, {1, 4, 1}, "basic:stone");
    fill({-1, 4, -1}, {1, 4, 1}, "basic:stone");
    // The box reaches 0.2 into one wall, 0.3 into the other and 0.2 into the ceiling, and the
    // velocity presses it further into both walls.
    const Object wedged = launch("test:walker", {0.3, 2.8, 0.4}, {0.2, 0, 0.2});
    wait(2);
    // Both walls begin at 0.5, so the sides end up at 0.5 - 0.4 = 0.1 and the walker falls to the
    // ground.
    EXPECT_THAT(wedged.position(), is_at({0.1, standing, 0.1}));
}

TEST_F(Physics, ObjectsNoticeWhenTheMapChangesAroundThem) {
    const Object resting = launch("test:walker", {8, standing, 8}, {});
    const Object pushing = launch("test:walker", {7, standing, 0}, {}, {1, -10, 0});
    const Object creeping = launch("test:walker", {0, standing, 16}, {0.04, 0, 0});
    setnode({8, 1, 0}, "basic:stone");
    // Lets the bodies settle, so that each change below happens to something at rest, held by a
    // wall or barely moving.
    wait(2);

    // The map is changed in three ways, by removing, swapping and writing a buffer, and each must
    // wake the body it concerns.
    host().map().remove_node({8, 0, 8});
    host().map().swap_node({8, 1, 0}, {ContentId::air});
    VoxelBuffer ground = host().map().read_voxels(Area::around({0, 0, 16}, 1));
    std::ranges::fill(ground.data, ContentId::air);
    host().map().write_voxels(ground);
    wait(2);
    EXPECT_THAT(resting.position(), is_at({8, standing - 1, 8}));
    // Held at 7.1 by the stone, it starts from rest once that is gone: 7.1 + 1 * 2 * 2 / 2 = 9.1.
    EXPECT_THAT(pushing.position(), is_at({9.1, standing, 0}));
    EXPECT_THAT(creeping.position(), is_at({0.16, standing - 2, 16}));
}

TEST_F(Physics, AnObjectHeldByUnloadedMapGoesOnOnceItLoads) {
    fill({0, -32, 0}, {0, -28, 0}, "air");
    const Object walker = launch("test:walker", {0, -30, 0}, {});
    wait(1);
    // The shaft ends at the lowest loaded node, whose underside is -32.5, and the unloaded map
    // below bears the walker.
    EXPECT_THAT(walker.position(), is_at({0, -32.5 + 0.7, 0}));

    const Object flier = launch("test:walker", {0, 45, 0}, {}, {0, 1, 0});
    wait(3);
    // The head stops at 47.5, so the position is 47.5 - 0.9.
    EXPECT_THAT(flier.position(), is_at({0, 46.6, 0}));
    go_to({0, 47, 0});
    wait(2);
    // Starts again from rest: 46.6 + 1 * 2 * 2 / 2 = 48.6. No speed was stored up while it was
    // held.
    EXPECT_THAT(flier.position(), is_at({0, 48.6, 0}));
}

TEST_F(Physics, OnlyHorizontalMovementTurnsAnObject) {
    const Object walker = launch("test:walker", {0, 9, 0}, {0, 0, -1});
    const Object point = launch("test:point", {0, 9, 0}, {0, 0, -1});
    step();
    walker.set_velocity({});
    step();
    // Movement towards -z gives this yaw, and falling straight down in the second step leaves it
    // alone. The point's type does not ask to be turned.
    EXPECT_DOUBLE_EQ(walker.yaw(), -std::numbers::pi / 2);
    EXPECT_EQ(point.yaw(), 0);

    walker.set_yaw(3);
    step();
    EXPECT_EQ(walker.yaw(), 3);
}

// A twin that is put in its own place before each step has to look at the map every time.
TEST_F(Physics, WhatABodyRemembersOfTheMapNeverChangesItsWay) {
    Random& random = host().random();
    const auto between = [&random](double low, double high) { return random.between(low, high); };
    const auto change_a_node = [&] {
        // Three entries of air in six keep about half of the chosen places open, so bodies have
        // room to move.
        const std::array names{"air", "air", "air", "basic:stone", "basic:slab", "test:stair"};
        setnode(to_node({between(-9, 9), between(0, 3), between(-9, 9)}), random.pick(names), random.range(0, 23));
    };
    for (int i = 0; i < 400; ++i) change_a_node();

    std::vector<std::pair<Object, Object>> twins;
    for (int i = 0; i < 40; ++i) {
        const char* name = i % 4 == 0 ? "test:point" : "test:walker";
        const Vec3 pos{between(-9, 9), between(1, 6), between(-9, 9)};
        twins.emplace_back(spawn(name, pos), spawn(name, pos));
    }
    for (int round = 0; round < 1000; ++round) {
        if (round % 10 == 0) change_a_node();
        for (const auto& [ordinary, forgetful] : twins) {
            const Vec3 pos = *forgetful.position();
            // Compares the outcome of the previous step exactly, so a difference is caught in the
            // round after it arises.
            ASSERT_EQ(*ordinary.position(), pos) << round;
            ASSERT_EQ(ordinary.velocity(), forgetful.velocity()) << round;
            // The move away and back is what makes this twin forget. The position ends up the
            // same, so nothing else may differ.
            forgetful.set_position(pos.above());
            forgetful.set_position(pos);
            if (!random.one_in(20)) continue;
            // Every third round sets the speed to zero, so that bodies also come to rest.
            const Vec3 velocity = Vec3{between(-2, 2), between(-9, 5), between(-2, 2)} * (round % 3 != 0);
            // In odd rounds a pull towards x = z = 0 is added, which keeps the bodies near the
            // nodes that change.
            const Vec3 pull = gravity - pos.with_y(0) * 0.1 * (round % 2);
            // Both twins get the same values, drawn once before this loop; drawing for each would
            // make them part.
            for (const Object twin : {ordinary, forgetful}) {
                twin.set_velocity(velocity);
                twin.set_acceleration(pull);
                twin.set_stepheight(round % 5 * 0.3);
            }
        }
        step();
    }
}

}  // namespace
}  // namespace orvane::test
