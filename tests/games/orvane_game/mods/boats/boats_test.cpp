/*
 * Drives boats on a small artificial lake and checks speed, steering, seating and what happens to
 * the item. Most tests begin with launch(), which builds the lake, proves that land refuses a boat
 * and returns the one placed on water. Expected speeds are worked out per step, with 20 steps to
 * one unit of waiting.
 */
#include <numbers>

#include "default/default.h"
#include "tests/games/game_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr NodePos mooring{2, 0, 0};
constexpr int far_shore = 31;

class Boats : public GameTest {
protected:
    // A lake from x = 0 to the far shore, and alice looking across it.
    Object launch(const char* creative_mode = "false") {
        open_world({.mods = {"boats"}, .settings = {{"creative_mode", creative_mode}}});
        face(0);
        // The water is four nodes deep and 31 by 31 wide, with its last column at x = 30.
        fill({0, -3, -15}, {far_shore - 1, 0, 15}, "default:water_source");
        wield("boats:boat");
        place({-5, 0, 0});
        EXPECT_THAT(objects(), IsEmpty()) << "not on land";
        place(mooring);
        return objects("boats:boat").at(0);
    }

    bool is_seated(const char* name) { return mod<default_::Default>().player_attached[name]; }
};

TEST_F(Boats, ItCarriesItsDriverAcrossALakeAndStopsAtTheBeach) {
    const Object boat = launch();
    EXPECT_TRUE(wielded().empty());
    rightclick(boat);
    hold({.up = true});
    wait(1);
    // Twenty steps add 0.08 each, which makes 1.6.
    EXPECT_NEAR(boat.velocity().x, 20 * 0.08, 1e-9);
    wait(3);
    // Unlimited, 80 steps would reach 6.4, so this shows the cap of 4.5.
    EXPECT_NEAR(boat.velocity().x, 4.5, 1e-9);
    wait(10);
    hold();
    wait(1);
    EXPECT_EQ(boat.velocity(), Vec3{});
    // The boat stops at 29.9, still over the last column of water.
    EXPECT_NEAR(boat.position()->x, far_shore - 1.1, 0.01);
    EXPECT_EQ(boat.position()->y, 0.5);
    EXPECT_EQ(player().position()->x, boat.position()->x);

    EXPECT_TRUE(is_seated("alice"));
    rightclick(boat);
    EXPECT_FALSE(is_seated("alice"));
    EXPECT_FALSE(player().parent());
}

TEST_F(Boats, TheRudderIsReversedWhenGoingAstern) {
    const Object boat = launch();
    rightclick(boat);
    const struct {
        Controls keys;
        int turn;
    } cases[] = {
        {{.left = true}, 1},
        {{.right = true}, -1},
        {{.left = true, .right = true}, -1},
        {{.down = true, .left = true}, -1},
        {{.down = true, .right = true}, 1},
    };
    for (const auto& [keys, turn] : cases) {
        const double before = boat.yaw();
        hold(keys);
        step();
        EXPECT_NEAR(boat.yaw() - before, turn * 1.05 * std::numbers::pi / 120, 1e-9);
    }
    // Only the last two cases hold the down key, and each takes 0.06 off the speed, leaving -0.12.
    EXPECT_NEAR(parse_number(data(boat)).value(), -2 * 0.06, 1e-9);
}

TEST_F(Boats, ItKeepsItsSpeedOverARestartAndGlidesToAHalt) {
    rightclick(launch());
    hold({.up = true});
    wait(1);
    restart();
    const Object boat = objects("boats:boat").at(0);
    wait(2);
    // Without keys the boat loses 0.02 a step: 1.6 - 40 * 0.02 = 0.8. The rest takes another 40
    // steps, so the next wait is a little longer than 2.
    EXPECT_NEAR(boat.velocity().x, 1.6 - 40 * 0.02, 1e-9);
    wait(2.1);
    EXPECT_EQ(boat.velocity(), Vec3{});
}

TEST_F(Boats, UnderWayItRisesToTheSurfaceAndStopsOnLand) {
    const Object boat = launch();
    rightclick(boat);
    boat.set_position({2, -2.5, 0});
    hold({.up = true});
    ASSERT_TRUE(wait_until([&] { return boat.position()->y == 0.5 && boat.velocity().y == 0; }, 10));

    // A node whose mod is absent must still carry the boat and stop it, even with the up key held.
    set_any_node({-5, 0, 0}, "absent:node");
    boat.set_position({-5, 0.95, 0});
    wait(1);
    EXPECT_NEAR(boat.position()->y, 0.9, 0.01);
    EXPECT_EQ(boat.velocity(), Vec3{});
}

TEST_F(Boats, ASeatIsFreeAgainHoweverItsDriverGoes) {
    const Object boat = launch();
    rightclick(boat);
    join("bob");
    rightclick(boat);
    EXPECT_FALSE(player().parent()) << "alice has it";

    // Alice leaves the game while seated, which must free the boat for bob.
    as("alice");
    leave();
    as("bob");
    rightclick(boat);
    EXPECT_EQ(player().parent(), boat);

    player().set_hp(0);
    // The held key would move the boat if the dead driver still steered it.
    hold({.up = true});
    step();
    EXPECT_FALSE(is_seated("bob"));
    EXPECT_EQ(boat.velocity(), Vec3{});

    const Object other = spawn("boats:boat", {9, 0.5, 9});
    rightclick(boat);
    // Bob changes boats directly. The up key is still held, so the first boat would gain speed if
    // he still drove it, and its letting go of him must not clear his seat in the second.
    rightclick(other);
    step();
    EXPECT_TRUE(is_seated("bob"));
    EXPECT_EQ(boat.velocity(), Vec3{});
}

TEST_F(Boats, ADriverWhoDiesFarFromTheStartIsNoLongerSeated) {
    launch();
    go_to({500, 1, 0});
    rightclick(spawn("boats:boat", {500, 1, 0}));
    // Lava around the driver kills him while the lake and the start are far away.
    fill({499, 1, -1}, {501, 3, 1}, "default:lava_source");
    wait(4);
    ASSERT_THAT(output.deaths, ElementsAre("alice"));
    EXPECT_FALSE(is_seated("alice")) << "the boat was unloaded before its next step";
}

TEST_F(Boats, APunchFreesTheDriverAndGivesOneBoat) {
    const Object boat = launch();
    const Player driver = player();
    rightclick(boat);
    join("bob");
    // Both punches and the click arrive before the boat's next step, when it is already taken but
    // not yet gone. They must not give a second boat or seat bob.
    punch(boat);
    punch(boat);
    rightclick(boat);
    EXPECT_FALSE(driver.parent());
    EXPECT_FALSE(is_seated("alice") || is_seated("bob"));
    wait(0.15);
    EXPECT_FALSE(boat);
    EXPECT_THAT(items(inventory()), ElementsAre("boats:boat"));
}

TEST_F(Boats, TakingItNeitherLosesNorDoublesIt) {
    const Object boat = launch();
    // Fills all 32 slots with full stacks of 99, so the boat has to drop on the ground. The
    // restart follows at once, to catch a boat saved both as an object and as an item.
    give(ItemStack("default:dirt", 32 * 99));
    punch(boat);
    restart();
    EXPECT_THAT(objects("boats:boat"), IsEmpty());
    EXPECT_THAT(dropped_items(), ElementsAre("boats:boat"));
}

TEST_F(Boats, InCreativeModeItIsNeitherUsedUpNorGivenBack) {
    punch(launch("true"));
    // The single boat is the one that placing did not use up; punching adds none.
    EXPECT_EQ(count("boats:boat"), 1);
}

}  // namespace
}  // namespace orvane::test
