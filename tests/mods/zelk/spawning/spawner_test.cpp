/*
 * Tests the spawner entity through an algorithm registered just for this, whose spawn function
 * records each ground position and returns a result that the test chooses. A test places spawners,
 * lets time pass and examines what was offered in that span, which reveals their timing, their
 * reach and the places they skip. The last test covers how they are shown and listed.
 */
#include "zelk/spawning/spawner.h"

#include "tests/mods/zelk/spawning/spawn_world.h"

namespace orvane::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::Truly;

// Its spawners note the ground that they offer, and create nothing.
class Spawners : public ZelkTest {
protected:
    void start_with_probe(bool relaxed_y_check = false, bool visible = false) {
        const auto initialize = [=, this](zelk::Runtime& runtime, std::shared_ptr<const zelk::SpawnData> entry) {
            const auto spawnfunc = [this](NodePos ground) {
                offered.push_back(ground);
                // Read at each call, so a test can switch from failure to success midway.
                return succeeds;
            };
            zelk::spawning::register_spawner_entity(runtime, {entry, spawnfunc, "_probe", relaxed_y_check});
        };
        const auto load = [=](Host& host) {
            set_switch(host, "zelk_show_spawners", visible);
            zelk::spawning::register_spawn_algorithm(host.mod<zelk::Runtime>(), "probe", {initialize});
        };
        start_with({wild({{.algorithm = "probe", .density = 25, .height = 2, .respawndelay = 20}})}, {.load = load});
    }

    Object add_spawner(Vec3 pos) { return spawn("test:wild_spawner_probe", pos); }

    std::vector<NodePos> offered_within(Seconds time) {
        wait(time);
        // Empties the list as well, so the next call returns only new positions.
        return std::exchange(offered, {});
    }

    static auto all_in(Area area) {
        // Copies the area, because the matcher is used after this function has returned.
        return Each(Truly([area](NodePos pos) { return area.contains(pos); }));
    }

    std::vector<NodePos> offered;
    bool succeeds = false;
};

TEST_F(Spawners, WaitASecondThenHalfTheDelayAfterFailureAndAllOfItAfterSuccess) {
    start_with_probe();
    add_spawner({5, 11, 5});
    EXPECT_THAT(offered_within(0.9), IsEmpty());
    EXPECT_THAT(offered_within(0.2), AllOf(SizeIs(25), all_in({{5, 0, 5}, {15, 0, 15}})));

    succeeds = true;
    // All 25 tries failed at 1 second, so half of 20 puts the next round at 11: nothing by 10.9,
    // one offer by 11.2, as a success ends the round. The full delay then leads to 31.
    EXPECT_THAT(offered_within(9.8), IsEmpty());
    EXPECT_THAT(offered_within(0.3), SizeIs(1));
    EXPECT_THAT(offered_within(19.7), IsEmpty());
    EXPECT_THAT(offered_within(0.3), SizeIs(1));

    // A restarted spawner waits its first second again, not the rest of its 20.
    restart();
    EXPECT_THAT(offered_within(1.1), SizeIs(1));
}

TEST_F(Spawners, OfferNoPlaceThatIsOutOfReachUnloadedCrampedOrCrowded) {
    start_with_probe();
    // One node higher than the spawner in the test above, which still reached the ground at y 0.
    add_spawner({-30, 12, -30});
    add_spawner({-30, -10, -30});
    // At the chunk's corner this is the only loaded column in reach, and water makes it unfit.
    fill({47, 0, 47}, {47, 0, 47}, "default:water_source");
    add_spawner({47, 1, 47});
    // Glass at y 3 covers all 11 by 11 columns in reach and leaves two free nodes, too few for a
    // height of 2.
    fill({-30, 3, 30}, {-20, 3, 40}, "default:glass");
    add_spawner({-30, 1, 30});
    add_spawner({20, 1, -20});
    EXPECT_TRUE(zelk::active_mob(spawn("test:wild", {20, 1, -20}))) << "a spawner is not in a mob's way";
    EXPECT_THAT(offered_within(2), IsEmpty());
}

TEST_F(Spawners, ARelaxedOneOffersItsOwnHeightUnchecked) {
    start_with_probe(true);
    add_spawner({5, -20, 5});
    EXPECT_THAT(offered_within(2), AllOf(SizeIs(25), all_in({{5, -21, 5}, {15, -21, 15}})));
}

TEST_F(Spawners, AreListedAndReportAPunchOnlyWhenShown) {
    start_with_probe();
    const Object hidden = add_spawner({2, 1, 0});
    EXPECT_EQ(hidden.entity_def()->collisionbox, Box{});
    output = {};
    hidden.punch({.hitter = player()});
    EXPECT_THAT(output.prints, IsEmpty());

    stop();
    start_with_probe(false, true);
    grant("zelkw_admin");
    wait(5);
    output = {};
    punch(objects("test:wild_spawner").at(0));
    command("/listspawners");
    // The round at 1 second failed, so the next is due at 11; after 5 seconds, 6 are left.
    EXPECT_THAT(output.prints,
                ElementsAre("ZELK: punched spawner: test:wild_spawner_probe spawning: test:wild spawner suffix _probe "
                            "air_around: 75 min_light: 15 ignore y check: false",
                            MatchesRegex("SPW: test:wild {16}.{16}  STATE: nil {29} TIME: (6|6\\.0.*|5\\.99.*)")));
}

}  // namespace
}  // namespace orvane::test
