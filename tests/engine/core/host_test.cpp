/*
 * Runs whole worlds and checks what a host offers: clocks, delayed calls, random numbers, the
 * codec, the log and the settings read at start-up. Tests on the fixture start a world and push it
 * forward with wait; the others build a World of their own and look at its host, its log or the
 * exception it throws.
 */
#include <cmath>

#include "tests/support/codec_contract.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using Clocks = WorldTest;

TEST_F(Clocks, AdvanceWithTheStepsAloneAndDoNotDrift) {
    start({.settings = {{"save_interval", "1000"}}});
    const Clock& clock = host().clock();
    const Seconds game_time = clock.game_time();
    const std::int64_t wall_time = clock.wall_time(), microseconds = clock.microseconds();
    EXPECT_GT(game_time, 0);
    EXPECT_EQ(clock.time_of_day(), 0.3);

    // 900.25 has an exact binary form, so game time needs no tolerance, while wall time counts
    // whole seconds and shows 900. A day lasts 1200 seconds here, so 0.3 + 0.7502 passes 1 and
    // wraps to about 0.0502.
    wait(900.25);
    EXPECT_EQ(clock.game_time() - game_time, 900.25);
    EXPECT_EQ(clock.wall_time() - wall_time, 900);
    EXPECT_EQ(clock.microseconds() - microseconds, 900'250'000);
    EXPECT_NEAR(clock.time_of_day(), 0.3 + 900.25 / 1200 - 1, 1e-12);
}

TEST_F(Clocks, DelayedCallsRunInTheFirstLaterStepThatIsDue) {
    std::vector<std::pair<std::string, int>> calls;
    int steps = 0;
    start({.load = [&](Host& host) { host.events().on_step([&](Seconds) { ++steps; }); }});
    const auto after = [&](Seconds delay, std::string name) {
        host().clock().after(delay, [&, name] { calls.emplace_back(name, steps); });
    };
    // The expected counts fit steps of 0.05 seconds: 0.26 lies between steps 5 and 6 and so runs
    // in 6. The sum 0.1 + 0.2 comes out slightly above 0.3, yet must still count as due in step 6
    // and not slip to 7.
    after(0.1 + 0.2, "rounded");
    after(0.26, "between");
    after(-1, "past");
    after(std::nan(""), "senseless");
    after(INFINITY, "never");
    // The outer call runs in step 1 and asks again from there. Even a delay of zero means a later
    // step, hence the 2.
    host().clock().after(0, [&] { after(0, "nested"); });
    wait(1);
    EXPECT_THAT(calls, ElementsAre(Pair("past", 1), Pair("senseless", 1), Pair("nested", 2), Pair("rounded", 6),
                                   Pair("between", 6)));
}

TEST(Luck, FollowsTheSeedAndChangesWithEachRestart) {
    const auto draws = [](std::uint64_t seed) {
        World world({.seed = seed});
        const std::uint64_t first = world.host().random().bits();
        // The seed fixes the draw after the restart too, so whole pairs can be compared.
        world.restart();
        return std::pair(first, world.host().random().bits());
    };
    const auto drawn = draws(1);
    EXPECT_NE(drawn.first, drawn.second);
    EXPECT_EQ(drawn, draws(1));
    EXPECT_NE(drawn.first, draws(2).first);
}

TEST(Codec, KeepsWhatTheGameStores) {
    expect_codec_contract(World(WorldSetup{}).host());
}

TEST(Log, EscapesWhatCouldForgeALineAndHidesDetail) {
    World world(WorldSetup{});
    // Drops what start-up logged, so that only the two calls below can show up.
    world.output = {};
    world.host().log(LogLevel::action, "a\nb\r\tü\x1b[0m\x7f\u0085\u2028\xff");
    world.host().log(LogLevel::info, "detail");
    EXPECT_THAT(world.log_lines(), ElementsAre("a\\nb\\r\tü\\u001b[0m\\u007f\\u0085\\u2028\\u00ff"));
}

TEST(Settings, OneThatMakesNoSenseStopsStartUp) {
    const std::pair<std::string, std::string> cases[] = {
        {"view_range", "-1"}, {"view_range", "1e9"}, {"time_speed", "nan"}, {"save_interval", "often"}};
    for (const auto& setting : cases) {
        EXPECT_THAT([&] { World({.settings = {setting}}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(setting.first)));
    }
}

TEST(Settings, AViewRangeBeyondWhatAServerCanSpareIsRefusedWithTheReason) {
    World({.settings = {{"view_range", "320"}}});
    EXPECT_THAT(
        [] {
            World({.settings = {{"view_range", "321"}}});
        },
        testing::ThrowsMessage<std::runtime_error>(
            HasSubstr("view_range must be a number from 0 to 320, since a larger range makes each player's "
                      "surroundings cost more memory and time than a server can spare")));
}

}  // namespace
}  // namespace orvane::test
