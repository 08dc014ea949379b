// Players act at random on the whole game, and nothing may break. The environment can ask for other runs:
//
//     ORVANE_SEED      the first seed
//     ORVANE_WORLDS    how many seeds to play in each scenario, one after the other
//     ORVANE_ACTIONS   the length of each
//     ORVANE_TRACE     1 prints every console line, and the errors that it logs
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "tests/simulation/actions.h"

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
    for (const char* end : {"fights", "deaths", "trades", "patrols", "births", "rides", "drops", "explosions"}) {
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

}  // namespace
}  // namespace orvane::test::simulation
