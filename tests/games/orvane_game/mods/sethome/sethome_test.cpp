/*
 * Sends /sethome and /home as a player and checks both where the player ends up and the text of
 * the "homes" file, one line of x, y, z and name per player. The constructor grants the privilege
 * to the first player; others need their own grant.
 */
#include <filesystem>

#include "tests/games/game_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Homes : public GameTest {
protected:
    Homes() {
        open_world({.mods = {"sethome"}});
        grant("home");
    }

    void set_home(Vec3 pos) {
        go_to(pos);
        command("/sethome");
    }

    // Where /home leads from afar.
    Vec3 home() {
        // Leaving first makes a failed /home visible, since the player is then still at afar.
        go_to(afar);
        command("/home");
        return player().position().value();
    }

    static constexpr Vec3 afar{20, 1, 20};
};

TEST_F(Homes, EachPlayerReturnsToTheLastHomeTheySetAlsoAfterARestart) {
    EXPECT_EQ(home(), afar);
    set_home({1, 1, 1});
    set_home({10.5, 2, -3.25});
    EXPECT_EQ(home(), (Vec3{10.5, 2, -3.25}));
    EXPECT_THAT(chat(), ElementsAre("Set a home using /sethome", "Home set!", "Home set!", "Teleported to home!"));

    restart();
    join("bob");
    grant("home");
    set_home({4, 5, 6});
    EXPECT_EQ(host().files().read("homes"), "10.5 2 -3.25 alice\n4 5 6 bob\n");
    as("alice");
    EXPECT_EQ(home(), (Vec3{10.5, 2, -3.25}));
}

TEST_F(Homes, BothCommandsNeedThePrivilege) {
    set_home({1, 1, 1});
    revoke("home");
    set_home({2, 2, 2});
    EXPECT_EQ(home(), afar);
    EXPECT_EQ(host().files().read("homes"), "1 1 1 alice\n");
}

TEST_F(Homes, AMalformedLineIsReportedAndCostsNoOtherHome) {
    ASSERT_TRUE(host().files().write(
        "homes", "9 9 9 alice\n1 2 bob\n1 2 3 \n\nnan 0 0 eve\n1e9 0 0 eve\n 7\t8  9 carol\r\n1 2.5 3e0 alice"));
    restart();
    EXPECT_THAT(log_lines(LogLevel::error),
                ElementsAre(HasSubstr("line 2"), HasSubstr("line 3"), HasSubstr("line 5"), HasSubstr("line 6")));
    EXPECT_EQ(home(), (Vec3{1, 2.5, 3}));
    // home() has just brought alice to her home, so this saves the same position and rewrites the
    // file without the bad lines.
    command("/sethome");
    EXPECT_EQ(host().files().read("homes"), "1 2.5 3 alice\n7 8 9 carol\n");
}

TEST_F(Homes, AFailedWriteIsSaidAndLeavesTheOldHome) {
    set_home({1, 1, 1});
    save();
    const std::filesystem::path file = std::filesystem::path(folder()) / "homes";
    std::filesystem::remove(file);
    // A directory in place of the file makes the next write fail.
    std::filesystem::create_directory(file);
    set_home({2, 2, 2});
    EXPECT_THAT(chat(), ElementsAre("Home set!", HasSubstr("could not be saved")));
    EXPECT_EQ(home(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace orvane::test
