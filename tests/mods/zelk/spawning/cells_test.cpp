/*
 * Checks how mapgen spawning divides a chunk into cells, tries columns in each and places mobs
 * from queued jobs. The first two tests pass in functions that merely count their calls and choose
 * the result; the others register real entries for one mob kind or draw positions from a
 * hand-built water column. Joining loads the chunk and so queues its jobs, which is why the tests
 * set up their entries before it.
 */
#include "zelk/spawning/cells.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "tests/mods/zelk/spawning/spawn_world.h"
#include "zelk/spawning/position_checks.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using zelk::spawning::Column;

class Cells : public ZelkTest {
protected:
    std::shared_ptr<const zelk::SpawnData> entry(double density) {
        return std::make_shared<const zelk::SpawnData>(zelk::SpawnData{{.density = density},
                                                                       zelk_rtd().registred_mob_data.at("test:wild"),
                                                                       zelk_rtd().environment_list.at("on_ground_1")});
    }
};

TEST_F(Cells, EachGetsItsTriesWithinItsBoundsUntilOneSucceeds) {
    start_with({wild({})});
    std::vector<Column> tries;
    // Only the 301st call succeeds. A limit of 299 allows 300 tries, so the first cell uses up
    // calls 1 to 300 and the second cell succeeds at once.
    const auto first_try_of_second_cell = [&](Column column) {
        tries.push_back(column);
        return tries.size() == 301;
    };
    EXPECT_EQ(zelk::spawning::divide_mapgen_entity(zelk_rtd(), home_chunk, *entry(50), first_try_of_second_cell, 299),
              1);
    ASSERT_EQ(tries.size(), 3 * 300 + 1);

    const auto extent = [&](int first, int Column::*axis) {
        const auto [low, high] = std::ranges::minmax(std::span(tries).subspan(first, 300), {}, axis);
        return std::pair(low.*axis, high.*axis);
    };
    // Density 50 splits the 80-node chunk at -32 + 50 = 18, along both axes. The cells advance in
    // z first: the third, from index 301, has moved on in x while its z is back at the start.
    EXPECT_EQ(extent(0, &Column::x), std::pair(-32, 18));
    EXPECT_EQ(extent(301, &Column::x), std::pair(18, 47));
    EXPECT_EQ(extent(301, &Column::z), std::pair(-32, 18));
    EXPECT_EQ(extent(601, &Column::z), std::pair(18, 47));
}

TEST_F(Cells, AJobEndsAfterThreeSuccessesOrItsLastRun) {
    start(with_kinds({wild({})}));
    std::map<bool, int> calls;
    for (const bool succeeds : {false, true}) {
        // Counts before it looks at the outcome, so that failed calls are counted too.
        const auto spawnfunc = [&calls, succeeds](NodePos) { return ++calls[succeeds] && succeeds; };
        zelk::spawning::spawn_at_mapgen(zelk_rtd(), entry(200), spawnfunc, zelk::zelk_get_sunlight_surface,
                                        {.job_runs = 20});
    }
    join();
    wait(2);
    EXPECT_EQ(calls[true], 3);
    EXPECT_EQ(calls[false], 20 * 2);
    EXPECT_EQ(zelk_rtd().total_spawned, 3);
}

TEST_F(Cells, AMobOrASpawnerOfTheKindKeepsOthersAway) {
    start_with({wild({{.algorithm = "big_willow_mapgen", .density = 200, .height = 2},
                      {.algorithm = "at_night_spawner", .density = 200, .respawndelay = 60},
                      {.algorithm = "shadows_spawner", .density = 200, .respawndelay = 60}})});
    wait(2);
    EXPECT_EQ(mobs("test:wild").size(), 1);
    // The name matches as a prefix, so spawners of both algorithms would count here.
    EXPECT_EQ(objects("test:wild_spawner").size(), 1);
}

TEST_F(Cells, AJobPutsNothingIntoAChunkThatWasUnloadedMeanwhile) {
    start_with({wild({{.algorithm = "at_night_spawner", .density = 50, .respawndelay = 60}})});
    leave();
    step();
    // Makes sure that the job finds its chunk gone; with the chunk still loaded, the checks below
    // would prove nothing.
    ASSERT_EQ(host().map().content({0, 0, 0}), ContentId::ignore);
    wait(1);
    EXPECT_EQ(zelk_rtd().total_spawned, 0);
    join();
    EXPECT_THAT(objects("test:wild"), IsEmpty());
}

TEST_F(Cells, AWaterPositionLiesBetweenTheBedTheSurfaceAndItsLimits) {
    start_with({});
    fill({5, 1, 5}, {5, 4, 5}, "default:stone");
    fill({5, 5, 5}, {5, 11, 5}, "default:water_source");
    const auto heights = [&](int min_depth, int max_depth) {
        std::set<int> found;
        for (int draw = 0; draw < 100; ++draw) {
            const auto pos = zelk::spawning::spawner_get_water_pos(zelk_rtd(), {5, 5, 0, 40}, min_depth, max_depth);
            if (pos) found.insert(pos->y);
        }
        return found;
    };
    // The upper limit comes first. Water fills y 5 to 11, and the node above it, 12, is offered as
    // well.
    EXPECT_THAT(heights(20, -20), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_THAT(heights(8, 7), ElementsAre(7, 8));
    // Equal limits leave no room, although 7 lies in the water.
    EXPECT_THAT(heights(7, 7), IsEmpty());
    EXPECT_THAT(heights(0, -10), IsEmpty());
    EXPECT_THAT(heights(30, 20), IsEmpty());
    EXPECT_THAT(output.prints, Contains("ZELK: WD:7 GD: 36"));

    setnode({5, 12, 5}, "default:stone");
    EXPECT_THAT(heights(20, -20), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
