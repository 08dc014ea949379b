/*
 * Sends the whole script at ORVANE_TOUR to a server process on a flat, seeded world in a temporary
 * folder, then lets it finish and judges its JSON output. The exit code must be 0, no reply may
 * contain "ok":false, and a list of expected fragments must turn up in the order given.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/server/server_process.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Tour, PlaysAsItsCommentsSay) {
    const TemporaryFolder world;
    ServerProcess server({"--world", world.path(), "--terrain", "flat", "--seed", "1", "--stepped", "--json"});
    std::ifstream tour(ORVANE_TOUR);
    server.send(std::string(std::istreambuf_iterator<char>(tour), {}));
    const auto [exit_code, output, errors] = server.finish();
    ASSERT_EQ(exit_code, 0) << errors;
    EXPECT_THAT(output, Not(HasSubstr(R"("ok":false)")));

    const char* const outcomes[] = {
        R"("animal_sheep:sheep_naked")",
        R"("animal_cow:cow","player":false,"pos":[-6,)",
        R"("crafted":{"name":"default:pick_wood")",
        R"("dst":[{"name":"default:stone")",
        "needs privileges",
        "Teleported to home!",
        "TNT exploded",
        R"("name":"air")",
        R"("wool:white")",
        R"("doors:door_wood")",
        R"("errors":0)",
    };
    std::size_t reached = 0;
    // Each search starts where the last fragment was found, so a fragment that appears only
    // earlier in the output counts as missing.
    for (const char* outcome : outcomes) {
        reached = output.find(outcome, reached);
        ASSERT_NE(reached, output.npos) << outcome;
    }
}

}  // namespace
}  // namespace orvane::test
