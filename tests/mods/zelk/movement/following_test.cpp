/*
 * Checks how mobs move toward a target, away from it, around obstacles or back to the post they
 * guard. SetUp starts one world with five kinds that differ in width, in element and in whether
 * they keep a post. A test typically shapes the ground, places a mob, hands a target to its
 * current movement generator through aim() and then waits to see where it ends up. The state has
 * to be entered before aim(), since a state may bring another generator.
 */
#include "tests/mods/zelk/test_kinds.h"
#include "zelk/movement/mgen_follow.h"
#include "zelk/movement/mgen_path.h"

namespace orvane::test {
namespace {

using namespace zelk;

class Following : public ZelkTest {
protected:
    void SetUp() override {
        MobDefinition pet = follower();
        pet.name = "pet";
        pet.movement.guardspawnpoint = false;
        // Two nodes from the target is near enough, so tests of this kind allow a distance of 2.
        pet.movement.max_distance = 2;
        MobDefinition hunter = swimmer();
        // The swimmer follows from its first state, and the other states are cut off so that it
        // can't change into one that roams. It keeps its name and is spawned as "test:swimmer".
        hunter.states[0].movgen = "follow_mov_gen";
        hunter.states.resize(1);
        MobDefinition broad = pet;
        broad.name = "broad";
        broad.states[0].graphics_3d = model({-0.65, -1, -0.65, 0.65, 0.8, 0.65});
        start_in_game({walker(), follower(), pet, hunter, broad});
    }

    static void aim(Object object, Target target) {
        EXPECT_TRUE(mob(object).dynamic_data.current_movement_gen->set_target(mob(object), target));
    }

    static double distance(Object object, Vec3 pos) { return zelk_calc_distance(mob(object).getbasepos(), pos); }

    void expect_to_rest_at(Object object, Vec3 pos, double reach) {
        wait(20);
        const auto rest = object.position();
        EXPECT_LE(distance(object, pos), reach);
        // Longer than the minute after which a follower that hasn't arrived is teleported, so such
        // a jump would show up as a changed position.
        wait(70);
        EXPECT_EQ(object.position(), rest);
    }
};

TEST_F(Following, APetClimbsAStepToItsOwnerAndStopsWhenTheyAreGone) {
    fill({5, 1, -5}, {15, 1, 5}, "default:dirt");
    const Object pet = place_mob("test:pet", {0, 0, 0});
    go_to({12, 1.5, 0});
    aim(pet, Object(player()));
    expect_to_rest_at(pet, {12, 1.5, 0}, 2);

    // Bob is now the current player, 30 nodes off, so the pet is still on its way when he leaves
    // and has to stop in mid-walk.
    join("bob", Vec3{12, 1.5, 30});
    aim(pet, Object(player()));
    wait(1);
    leave();
    wait(1);
    EXPECT_EQ(pet.velocity(), Vec3{});
}

TEST_F(Following, AGuardComesToRestAtItsPostWhereverItsCentreWasSpawned) {
    // The post is the ground below the spawn point: all three heights lead back to y 1.
    for (const double y : {1.0, 1.5, 4.0}) {
        SCOPED_TRACE(y);
        const Object guard = spawn("test:follower", {5, y, 5});
        guard.set_position({12, 1.5, 2});
        expect_to_rest_at(guard, {5, 1, 5}, 0.2);
        guard.remove();
        step();
    }
}

TEST_F(Following, AFollowerThatCannotArriveIsTeleportedOntoItsTarget) {
    // The target is the middle of a solid cube of 3 by 3 by 3, so walking can't reach it. The
    // teleport after about a minute looks upward for room and ends on top, at y 4.
    fill({8, 1, -1}, {10, 3, 1}, "default:stone");
    const Object pet = place_mob("test:pet", {0, 0, 0});
    aim(pet, Vec3{9, 2, 0});
    wait(59.5);
    EXPECT_LT(pet.position()->x, 8);
    wait(1.5);
    EXPECT_LT(distance(pet, {9, 4, 0}), 0.5);
    EXPECT_THAT(output.prints, testing::Contains("ZELK: teleport target within block trying above: 1"));
}

TEST_F(Following, AfterTenBadStepsAFollowerIsRescuedOrLost) {
    fill({10, -5, 10}, {16, 0, 16}, "default:water_source");
    const Object known = place_mob("test:pet", {0, 0, 0});
    // This second lets the first mob note a good position. The other one gets none before both are
    // put under water, so the first returns to where it stood and the second is lost.
    wait(1);
    const Object fresh = place_mob("test:pet", {3, 0, 0});
    for (const Object pet : {known, fresh}) pet.set_position({13, -3, 13});
    wait(2.5);
    EXPECT_LT(known.position()->y, 0);
    wait(0.25);
    EXPECT_EQ(known.position(), (Vec3{0, 1.5, 0}));
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(logged("due to: mgen_follow poscheck"));
}

TEST_F(Following, AFollowerWiderThanACausewayWalksItsLength) {
    fill({-5, 0, -6}, {20, 0, 6}, "default:water_source");
    // The causeway is one node wide and the mob 1.3, so it hangs over the water by 0.15 on either
    // side.
    fill({-1, 0, 0}, {14, 0, 0}, "default:dirt_with_grass");
    const Object broad = spawn("test:broad", {0, 1.5, 0});
    aim(broad, Vec3{12, 1, 0});
    EXPECT_TRUE(wait_until([&] { return distance(broad, {12, 1, 0}) <= 2; }, 120));
}

TEST_F(Following, ASwimmerRisesIntoItsBandAndThenToItsTarget) {
    fill({-8, -16, -8}, {8, 0, 8}, "default:water_source");
    const Object fish = spawn("test:swimmer", {0, -12, 0});
    aim(fish, Vec3{5, -5, 5});
    EXPECT_TRUE(wait_until([&] { return distance(fish, {5, -5, 5}) <= 1; }));
}

TEST_F(Following, TheSituationNamesHeightAndSight) {
    setnode({2, 1, 0}, "default:stone");
    // The first position is the mob's and the second the target's. A difference of 0.05 still
    // counts as the same height, while 0.2 makes the mob "below" or "above". The stone at x 2
    // blocks the view in this case only.
    EXPECT_EQ(mgen_follow::identify_movement_state(zelk_rtd(), {0, 1.05, 0}, {4, 1, 0}), "same_height_no_los");
    EXPECT_EQ(mgen_follow::identify_movement_state(zelk_rtd(), {0, 1, 0}, {0, 1.2, 4}), "below_los");
    EXPECT_EQ(mgen_follow::identify_movement_state(zelk_rtd(), {0, 1.2, 0}, {0, 1, 4}), "above_los");
}

TEST_F(Following, AFleeingMobRunsStraightAwayAndJumpsAStep) {
    fill({2, 1, -9}, {40, 1, 9}, "default:dirt");
    const Object sheep = spawn("test:walker", {0.5, 1.3, 0});
    enter(sheep, "flee");
    // The target is behind the sheep, so fleeing leads along x and up the step that begins at x 2.
    aim(sheep, Vec3{-2, 1, 0});
    wait(6);
    EXPECT_GT(sheep.position()->x, 6);
    EXPECT_NEAR(sheep.position()->z, 0, 2);
    enter(sheep, "eating");
    wait(1);
    EXPECT_EQ(sheep.velocity(), Vec3{});
}

TEST_F(Following, APathToATargetGoesRoundAWallOnlyWithPathSearchOn) {
    fill({4, 1, -2}, {4, 3, 2}, "default:stone");
    for (const bool searches : {false, true}) {
        set_switch("zelk_disable_pathfinding", !searches);
        const Object guard = place_mob("test:follower", {0, 0, 0});
        enter(guard, "patrol");
        EXPECT_FALSE(p_mov_gen::set_target(mob(guard), Object()));
        aim(guard, Vec3{8, 1, 0});
        // The wall stands right between guard and target. Without path search the guard must still
        // be short of the target after 40 seconds.
        EXPECT_EQ(wait_until([&] { return distance(guard, {8, 1, 0}) < 0.5; }, 40), searches);
    }
}

}  // namespace
}  // namespace orvane::test
