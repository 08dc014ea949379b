// Players act at random on the whole game, and nothing may break. The environment can ask for other runs:
//
//     ORVANE_SEED      the first seed
//     ORVANE_WORLDS    how many seeds to play in each scenario, one after the other
//     ORVANE_ACTIONS   the length of each
//     ORVANE_TRACE     1 prints every console line, and the errors that it logs
//     ORVANE_IDLE_MINUTES  how long the idle world runs; a week is 10080
#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

#include "tests/simulation/actions.h"
#include "tests/simulation/invariants.h"

namespace orvane::test::simulation {
namespace {

int from_environment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? parse_int(text).value() : otherwise;
}

void play(Stage& stage, int actions) {
    std::vector<Action> lots;
    for (const auto group : {blind_actions(), ventures(), upheavals()}) {
        for (const Action& action : group) lots.insert(lots.end(), action.weight, action);
    }
    for (; actions > 0; --actions) stage.random.pick(lots).perform(stage);
}

class Simulation : public testing::TestWithParam<Scenario> {};

TEST_P(Simulation, NothingBreaks) {
    const int first_seed = from_environment("ORVANE_SEED", 1), actions = from_environment("ORVANE_ACTIONS", 500);
    for (int seed = first_seed; seed < first_seed + from_environment("ORVANE_WORLDS", 1); ++seed) {
        // Said beforehand, since a sanitizer ends the process.
        std::cout << "ORVANE_SEED=" << seed << " ORVANE_ACTIONS=" << actions << " simulation_tests --gtest_filter='*/"
                  << GetParam().name << "'" << std::endl;
        Stage stage(GetParam(), seed, from_environment("ORVANE_TRACE", 0) ? &std::cout : nullptr);
        try {
            play(stage, actions);
            stage.shut_down(Stage::Ending::stop);
        } catch (const std::exception& error) {
            std::string lines;
            for (const std::string& line : stage.recent_lines) lines += "\n    " + line;
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\nafter" << lines;
        }
        std::cout << "reached " << testing::PrintToString(stage.reached) << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, Simulation, testing::ValuesIn(scenarios()), testing::PrintToStringParamName());

// A renamed button or kind would otherwise leave the simulation passing, and shallow.
TEST(SimulatedPlay, GetsToTheDeepEndsOfTheGame) {
    Stage stage({.name = "deep"}, 1);
    for (const char* end :
         {"fights", "deaths", "trades", "patrols", "births", "rides", "drops", "explosions", "forgeries"}) {
        for (int rounds = 0; stage.reached[end] == 0 && rounds < 100; ++rounds) play(stage, 100);
        EXPECT_GT(stage.reached[end], 0) << end;
    }
}

TEST(SimulatedPlay, ASeedGivesTheSameGameAgain) {
    const auto digest = [] {
        Stage stage({.name = "twice", .hills = true, .factions = true}, 2);
        play(stage, 200);
        return stage.digest;
    };
    EXPECT_EQ(digest(), digest());
}

// What the process has allocated and not freed, in megabytes.
double heap_megabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

struct Sample {
    double minutes;
    std::size_t objects;
    double megabytes;
};

// True unless the later half of the samples rises above the quarter before it by more than the slack.
template <typename Figure>
bool levels_off(const std::vector<Sample>& samples, Figure figure, double slack) {
    const auto peak = [&](std::size_t from, std::size_t to) {
        double highest = 0;
        for (std::size_t i = from; i < to; ++i)
            highest = std::max(highest, static_cast<double>(std::invoke(figure, samples[i])));
        return highest;
    };
    const std::size_t quarter = samples.size() / 4, half = samples.size() / 2;
    return peak(half, samples.size()) <= peak(quarter, half) * 1.1 + slack;
}

// One player stands on the hills while the mobs come and go. The first quarter of the time is the warm-up.
TEST(IdleWorld, ObjectsAndMemoryLevelOff) {
    const int minutes = from_environment("ORVANE_IDLE_MINUTES", 40);
    constexpr int samples_taken = 40;
    WorldSetup setup{.hills = true, .seed = 3};
    for (const ModInfo& mod : linked_mods()) {
        if (mod.on_by_default) setup.mods.push_back(mod.name);
    }
    World world(std::move(setup));
    world.join("alice");
    std::vector<Sample> samples;
    for (int sample = 1; sample <= samples_taken; ++sample) {
        world.wait(minutes * 60.0 / samples_taken);
        world.output = {};  // the fixture's record of sounds and log lines would be all that grows
        check_invariants(world);
        ASSERT_EQ(world.callback_errors(), 0u) << testing::PrintToString(world.log_lines(LogLevel::error));
        samples.push_back({.minutes = minutes * static_cast<double>(sample) / samples_taken,
                           .objects = world.host().objects().all().size(),
                           .megabytes = heap_megabytes()});
        std::cout << "after " << samples.back().minutes << " min: " << samples.back().objects << " objects, "
                  << samples.back().megabytes << " MB" << std::endl;
    }
    EXPECT_TRUE(levels_off(samples, &Sample::objects, 20));
    EXPECT_TRUE(levels_off(samples, &Sample::megabytes, 0.5));
}

}  // namespace
}  // namespace orvane::test::simulation
