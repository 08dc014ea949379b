/*
 * Exercises the helpers that mob code builds on, from geometry, text and column scans to handles,
 * jobs, the step quota and call timing. Two plain tests call free functions without a world. The
 * others start a server through the fixture, take the Runtime from it and read its services by
 * reference. Such a reference belongs to the running server, so the statistics test takes its own
 * only after restarting.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/objects/object_store.h"
#include "tests/mods/zelk/test_kinds.h"
#include "zelk/debug.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::test {
namespace {

using namespace zelk;
using testing::ElementsAre;
using testing::HasSubstr;

using BaseServices = ZelkTest;

TEST(Geometry, AnglesLeadBackToTheirDirectionAndEqualPointsHaveNone) {
    const Vec3 from{1, 2, 3};
    // The first way has length 13, as 9 + 16 + 144 = 169. The last points straight up, where the
    // horizontal part is zero and leaves no heading to measure.
    for (const Vec3 way : {Vec3{3, 4, -12}, Vec3{-2, -1, 0}, Vec3{0, 5, 0}}) {
        const Vec3 rebuilt = zelk_calc_vector_components_3d(zelk_calc_direction(from, from + way), way.length());
        // Angles go through trigonometry and back, so the comparison allows for rounding instead
        // of asking for equality.
        EXPECT_LT((rebuilt - way).length(), 1e-9);
    }
    EXPECT_EQ(zelk_get_direction(from, from), Vec3{});
}

TEST(Text, ColumnsCountCharactersAndListEventsAreCheckedAgainstTheirList) {
    // In UTF-8 "äb" has two characters but three bytes. Padding by bytes would add one space
    // instead of two, and cutting "aäöb" after three bytes would lose the "ö".
    EXPECT_EQ(zelk_fixed_size_string("äb", 4), "äb  ");
    EXPECT_EQ(zelk_fixed_size_string("aäöb", 3), "aäö");
    // Events count rows from 1 and entry_of() gives an index from 0, checked against the list's
    // size: row 2 of 2 becomes 1. Row 3 of 2, row 0 and a missing number give nothing.
    EXPECT_EQ(explode_textlist_event("DCL:2").entry_of(2), 1u);
    for (const char* event : {"CHG:3", "CHG:0", "CHG:-1", "CHG:x", "CHG", ""}) {
        EXPECT_FALSE(explode_textlist_event(event).entry_of(2)) << event;
    }
}

TEST_F(BaseServices, ColumnScans) {
    start_in_game({});
    const Runtime& rtd = zelk_rtd();
    // Water fills y -2 to 0 in the columns x 0 and x 1. The stone put over x 1 next is what makes
    // the two columns answer differently.
    fill({0, -2, 0}, {1, 0, 0}, "default:water_source");
    setnode({1, 1, 0}, "default:stone");
    setnode({5, 3, 0}, "default:stone");

    // From y -2 the first air is at y 1, three nodes up. In the next column stone comes before any
    // air, which is reported as -1.
    EXPECT_EQ(zelk_air_distance(rtd, {0, -2, 0}), 3);
    EXPECT_EQ(zelk_air_distance(rtd, {1, -2, 0}), -1);
    EXPECT_EQ(zelk_surface_distance(rtd, {0, 4, 0}), 4);
    // The water lies 45 nodes below, yet the answer is 32, so a result of 32 may also mean that
    // the surface is farther away.
    EXPECT_EQ(zelk_surface_distance(rtd, {0, 45, 0}), 32);
    EXPECT_TRUE(zelk_above_water(rtd, {0, 9, 0}));
    EXPECT_FALSE(zelk_above_water(rtd, {1, 9, 0}));
    // Above y 0, nodes 1 and 2 are air and node 3 is stone, so a height of 2 passes and 3 fails. A
    // height of -1 passes as well, even from y -9.
    EXPECT_TRUE(zelk_air_above(rtd, {5, 0, 0}, 2));
    EXPECT_FALSE(zelk_air_above(rtd, {5, 0, 0}, 3));
    EXPECT_TRUE(zelk_air_above(rtd, {5, -9, 0}, -1));
    // Arguments are x, z and the range of y, and the answer is the free height above a surface.
    // From -5 that is 1, above the ground. A scan that begins at 1 finds the stone at 3 and
    // answers 4.
    EXPECT_EQ(zelk_get_surface(rtd, 5, 0, -5, 9), 1);
    EXPECT_EQ(zelk_get_surface(rtd, 5, 0, 1, 9), 4);
    EXPECT_FALSE(zelk_get_surface(rtd, 900, 0, -5, 9));
    EXPECT_EQ(zelk_get_sunlight_surface(rtd, 5, 0, -5, 9), 0);
    EXPECT_FALSE(zelk_get_sunlight_surface(rtd, 0, 0, -5, 9));
}

TEST_F(BaseServices, SightAndLight) {
    start_in_game({});
    const Runtime& rtd = zelk_rtd();
    setnode({2, 1, 0}, "default:glass");
    setnode({0, 1, 2}, "default:leaves");
    EXPECT_TRUE(zelk_line_of_sight(rtd, {0, 1, 0}, {4, 1, 0}));
    EXPECT_FALSE(zelk_line_of_sight(rtd, {0, 1, 0}, {0, 1, 4}));
    // Both ends are the leaves node itself, which blocked the view just before. A point still sees
    // itself.
    EXPECT_TRUE(zelk_line_of_sight(rtd, {0, 1, 2}, {0, 1, 2}));
    EXPECT_EQ(zelk_max_light_around(rtd, {9, 0, 9}, 1, 0.5), 15);
    EXPECT_EQ(zelk_max_light_around(rtd, {9, -9, 9}, 1, 0.5), 0);
    // For the same dark spot the maximum is 0 and the minimum 15, the opposite ends of the light
    // range. A minimum of 15 is therefore no proof of brightness.
    EXPECT_EQ(zelk_min_light_around(rtd, {9, -9, 9}, 1, 0.5), 15);
}

TEST_F(BaseServices, AHandleAnswersOnceToItsPlayerAsItsTypeUntilItExpires) {
    start_with({});
    DataStore& store = zelk_rtd().data_store;
    // Alice is fetched first because joining makes bob the acting player, whom player() would then
    // return.
    const Player alice = player(), bob = join("bob");
    const std::string handle = str(store.zelk_global_data_store(alice, 7));
    // The three wrong requests (other player, other type, unknown handle) come before the right
    // one, which still gets its 7. A refused request must not use up the handle.
    EXPECT_FALSE(store.zelk_global_data_get<int>(bob, handle));
    EXPECT_FALSE(store.zelk_global_data_get<double>(alice, handle));
    EXPECT_FALSE(store.zelk_global_data_get<int>(alice, "x"));
    EXPECT_EQ(store.zelk_global_data_get<int>(alice, handle), 7);
    EXPECT_FALSE(store.zelk_global_data_get<int>(alice, handle));

    const std::string unread = str(store.zelk_global_data_store(alice, 8));
    wait(31 * 60);
    EXPECT_FALSE(store.zelk_global_data_get<int>(alice, unread));
}

TEST_F(BaseServices, AJobThatAJobQueuesRunsInALaterStep) {
    start_with({});
    JobQueue& queue = zelk_rtd().zelk_job_queue;
    std::vector<int> done;
    queue.add_job([&] {
        done.push_back(1);
        // Queued while the first step is at work, this job has to wait for the second. A job that
        // queues itself again thus cannot keep one step going forever.
        queue.add_job([&] { done.push_back(3); });
    });
    queue.add_job([&] { done.push_back(2); });
    step();
    EXPECT_THAT(done, ElementsAre(1, 2));
    step();
    EXPECT_THAT(done, ElementsAre(1, 2, 3));
}

TEST_F(BaseServices, UnderOverloadAllMobsSlowDownAlike) {
    std::map<ObjectId, int> thoughts;
    MobDefinition brooder = walker();
    brooder.generic.custom_on_step_handler = [&](Mob& brooding, Seconds, Seconds) {
        ++thoughts[brooding.object.id()];
        // Half the budget for each thought means that two mobs exhaust a step, and the other 38
        // have to wait for a later one.
        brooding.zelk_rtd.zelk_step_quota.charge(StepQuota::budget / 2);
    };
    start_with({brooder});
    for (int x = -20; x < 20; ++x) place_mob("test:walker", {x, 0, 5});
    wait(20);

    // Two in each of 400 steps, where the 40 would like 3,200.
    ASSERT_EQ(thoughts.size(), 40u);
    // Two thoughts in 400 steps make 800, or 20 for each of 40 mobs. A scheduler that began with
    // the same mobs in each step would give a few of them everything.
    for (const auto& [id, count] : thoughts) EXPECT_NEAR(count, 20, 1);
    EXPECT_EQ(objects("zelk:lifebar").size(), 40u);
}

TEST_F(BaseServices, TimedCallsFeedTheStatisticsTheHistogramAndTheSlowCallWarning) {
    start_with({walker()});
    set_switch("zelk_enable_statistics", true);
    set_switch("zelk_enable_callback_statistics", true);
    restart();
    Tracing& tracing = zelk_rtd().tracing;
    // Feigns a finished call by passing a start time that lies `duration` in the past, so no test
    // time is spent on slow work.
    const auto report = [&](Milliseconds duration, Facility facility) {
        tracing.zelk_warn_long_fct(tracing.zelk_get_time_ms() - duration, facility, "work");
    };

    place_mob("test:walker", {5, 0, 5});
    report(200, Facility::mapgen);
    report(305, Facility::onpunch_total);
    report(101, Facility::user_1);
    // These 997 calls bring the total to 1,000. The histogram's counts add up to 999, and its sum
    // is 200 + 305 + 101 = 606, so durations of -1 add nothing to it. Of the three long calls,
    // only the one of 305 ms is logged as too slow.
    for (int call = 3; call < 1000; ++call) report(-1, Facility::none);
    EXPECT_THAT(log_lines(LogLevel::error), ElementsAre("ZELK: function work took too long: 305 ms",
                                                        HasSubstr("Statistics for: work: 996,0,0,0,0,1,2 (606 / ")));

    wait(6);
    const Statistics& statistics = tracing.statistics();
    // As shares of five seconds, 200 + 305 = 505 ms are 10.1 percent and user_1's 101 ms are 2.02.
    // The total leaves user_1 out, since 606 ms would be 12.1 percent.
    EXPECT_NEAR(statistics.total.current, 10, 0.2);
    EXPECT_NEAR(statistics.user_1.current, 2, 0.1);
    EXPECT_EQ(statistics.mobs.current, 1);
    wait(5);
    // After a further period without reports the current share falls to 0, while maxabs keeps the
    // peak of 505 ms.
    EXPECT_EQ(statistics.total.current, 0);
    EXPECT_NEAR(statistics.total.maxabs, 500, 6);
}

// An operator reads a mob's number in a debug line and types it at the console.
TEST_F(BaseServices, DebugLinesNameAMobByItsNumberAtTheConsole) {
    start_with({walker()});
    // With a second walker in the world, the number has to pick out the right one.
    place_mob("test:walker", {3, 0, 0});
    const Object sheep = place_mob("test:walker", {5, 0, 5});
    output.prints.clear();
    zelk_debug::rightclick_callback(mob(sheep), player());
    ASSERT_FALSE(output.prints.empty());
    const std::string& first = output.prints.front();
    ASSERT_THAT(first, testing::StartsWith("ZELK: walker #"));
    // Split at blanks, a line such as "ZELK: walker #12" has "#12" as its third part, and
    // substr(1) drops the "#".
    const auto number = parse_int(split(first, ' ').at(2).substr(1));
    ASSERT_TRUE(number);
    EXPECT_EQ(engine().object_store().with_serial(*number), sheep);
}

}  // namespace
}  // namespace orvane::test
