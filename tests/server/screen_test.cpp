#include <thread>
#include <iostream>

#include <gtest/gtest.h>

#include "tests/server/server_on_screen.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

TEST(OnScreenScratch, Probe) {
    TemporaryFolder folder;
    ServerOnScreen server({"--world", folder.path() + "/w", "--terrain", "flat", "--set", "view_range=16", "--singleplayer", "--stepped"}, {.rows = 3, .columns = 16});
    ASSERT_TRUE(server.clear());
    server.type("give default:dirt 3");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::cout << server.screen();
    server.type("\r");
    EXPECT_TRUE(server.shows("gave 3"));
    std::cout << server.screen();
    server.type("\x04");
    EXPECT_EQ(server.exit_code(), 0);
}

}  // namespace
}  // namespace orvane::test
