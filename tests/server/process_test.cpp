/*
 * Runs the server as a process of its own and judges it from outside: by its output, its standard
 * error, its exit code and the world it leaves on disk. Most tests build their arguments with
 * small_world, send command lines and let the input end, send quit or raise a signal. Whether a
 * run saved is found by starting a second server on the same world, so the first has to be gone by
 * then. The closing line on standard error tells why a run stopped.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/database.h"
#include "server/console/console.h"
#include "server/mods.h"
#include "tests/server/server_process.h"
#include "tests/support/world.h"

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Words = std::vector<std::string>;

// Events are told from replies by how their line begins, so what is left can be matched with the
// commands in order.
Words replies_in(std::string_view output) {
    Words replies;
    for (const std::string_view line : split(output, '\n')) {
        if (!line.starts_with(R"({"event":)")) replies.emplace_back(line);
    }
    return replies;
}

// The line that ends every run on standard error: how it stopped, when by the wall clock, and where it saved.
testing::Matcher<std::string> closing_line(std::string_view cause, std::string_view saved) {
    // Both arguments become part of a regular expression that must match the whole text. A caller
    // has to escape special characters, as with the parentheses around "Broken pipe", and include
    // the newline if the text still has it.
    return testing::MatchesRegex(str("orvane: stopped by ", cause,
                                     " at [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [+-][0-9]{4}, ",
                                     saved));
}

class ServerProgram : public testing::Test {
protected:
    // A folder inside the temporary one, so that it does not exist until a server makes it and can
    // be removed without losing its parent.
    std::string world() const { return folder_.path() + "/world"; }

    Words small_world(Words further = {"--stepped", "--json"}) const {
        // The shared options go in front, so that a case such as a lone --seed stays last and
        // really lacks its value.
        further.insert(further.begin(), {"--world", world(), "--terrain", "flat", "--set", "view_range=16"});
        return further;
    }

    static ServerProcess::Ending run(Words arguments, std::string_view input = {}) {
        ServerProcess server(std::move(arguments));
        if (!input.empty()) server.send(input);
        return server.finish();
    }

    // One change, of which the next server on the world tells whether it was saved.
    static void make_change(ServerProcess& server) {
        server.send("join ann\ngive default:mese 7\n");
        // Waits for the reply, so that the change is in the world before the caller stops the
        // server.
        server.read_until("given");
    }

    std::string saved() const { return str("and saved the world in ", world()); }

    // What a run wrote to standard error before its closing line, which says that it stopped so and saved.
    std::string errors_before_closing(const ServerProcess::Ending& ending, std::string_view cause) const {
        // The search starts before the final newline, so it finds the end of the line before the
        // closing one. For "a\nb\n" it starts at 2, finds 1, and the closing line begins at 2. If
        // there is no earlier line, npos + 1 wraps to 0 and the whole text is the closing line.
        const std::size_t last = ending.errors.rfind('\n', ending.errors.size() - 2) + 1;
        EXPECT_THAT(ending.errors.substr(last), closing_line(cause, saved() + "\n"));
        return ending.errors.substr(0, last);
    }

    void expect_change_saved() const {
        // The count of 7 is the one from make_change. Removing the world afterwards lets a loop
        // start its next round with a new one.
        EXPECT_THAT(run(small_world(), "join ann\ninventory\n").output, HasSubstr(R"("default:mese","count":7)"));
        std::filesystem::remove_all(world());
    }

    static void expect_refusal(const ServerProcess::Ending& ending, const std::string& reason) {
        EXPECT_EQ(ending.exit_code, 1);
        EXPECT_THAT(ending.errors, HasSubstr(reason));
        // The reason must be the only line on standard error, even when an argument contains a
        // newline.
        EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
        EXPECT_THAT(ending.output, Not(HasSubstr("ready")));
    }

private:
    TemporaryFolder folder_;
};

TEST(ShippedMods, IncludeAllOfTheGame) {
    const auto names = [](const std::vector<ModInfo>& mods) {
        Words found;
        for (const ModInfo& mod : mods) found.push_back(mod.name);
        return found;
    };
    // A superset, so a mod may be shipped without being linked into the tests.
    EXPECT_THAT(names(server::shipped_mods()), testing::IsSupersetOf(names(linked_mods())));
}

TEST_F(ServerProgram, TheExampleCreatureLoadsOnlyWhenAskedFor) {
    const std::string_view list = "registered mods\n";
    EXPECT_THAT(run(small_world(), list).output, Not(HasSubstr(R"("llama")")));
    EXPECT_THAT(run(small_world({"--stepped", "--json", "--with", "llama"}), list).output, HasSubstr(R"("llama")"));
}

TEST_F(ServerProgram, TheSameSeedAndInputGiveTheSameOutput) {
    const auto play = [&](const char* seed) {
        // Without this the second run would go on from the world of the first.
        std::filesystem::remove_all(world());
        const auto ending = run({"--world", world(), "--seed", seed, "--stepped", "--json", "--set", "view_range=40"},
                                "join ann\nwait 20\ngoto 100,10,0\nwait 10\nobjects\n"
                                "find group:crumbly 60,-30,-30 120,40,30\nstatus\n");
        EXPECT_EQ(ending.exit_code, 0);
        return ending.output;
    };
    const std::string first = play("7");
    EXPECT_THAT(first, HasSubstr(R"("errors":0)"));
    EXPECT_EQ(play("7"), first);
    // The sign of a seed counts.
    EXPECT_NE(play("-7"), first);
}

TEST_F(ServerProgram, EachLineGetsOneReplyHoweverItIsBroken) {
    const std::string overlong(3 * server::max_line_length, 'x');
    // Blank lines and comments get no reply, not even a comment that is too long, which leaves
    // five: the overlong line, the bytes that are not UTF-8, the null byte, and two commands. The
    // null is passed as a character because it would end a string literal read as a C string. The
    // last command has no newline and is still answered.
    const auto ending = run(small_world(), str("\n  \r\n# a comment\n", overlong, "\n# ", overlong, "\n\xff\xfe\n",
                                               '\0', "\ntime 0.5\r\nwait 0"));
    EXPECT_EQ(ending.exit_code, 0);
    EXPECT_THAT(replies_in(ending.output), ElementsAre(HasSubstr("at most"), HasSubstr("UTF-8"), HasSubstr("unknown"),
                                                       R"({"ok":true})", R"({"ok":true})"));
}

TEST_F(ServerProgram, QuitIsAnsweredLastAndEndsTheInput) {
    ServerProcess server(small_world());
    make_change(server);
    server.send("quit\ngive default:mese\n");
    const auto ending = server.await_exit();
    EXPECT_EQ(ending.exit_code, 0);
    // The reply to quit is the last output, so the give sent behind it was never answered.
    EXPECT_THAT(ending.output, testing::EndsWith("{\"ok\":true}\n"));
    EXPECT_EQ(errors_before_closing(ending, "quit"), "");
    expect_change_saved();
}

TEST_F(ServerProgram, ASignalSavesAndExitsAlsoDuringAWait) {
    for (const Words& mode : {Words{"--json", "--stepped"}, Words{"--json"}}) {
        // The wait is for 1e9 seconds, so the server can only exit in time if the signal breaks
        // into it.
        for (const auto& [signal, line, name] :
             {std::tuple{SIGINT, "", "SIGINT"}, {SIGTERM, "wait 1e9\n", "SIGTERM"}, {SIGHUP, "", "SIGHUP"}}) {
            SCOPED_TRACE(name);
            ServerProcess server(small_world(mode));
            make_change(server);
            server.send(str("status\n", line));
            // Status is sent ahead of the wait, so its reply shows that the server has got as far
            // as the wait before the signal is sent.
            server.read_until("timeofday");
            server.signal(signal);
            const auto ending = server.await_exit();
            EXPECT_EQ(ending.exit_code, 0);
            EXPECT_EQ(errors_before_closing(ending, name), "");
            expect_change_saved();
        }
    }
}

TEST_F(ServerProgram, ItSavesAndStopsWhenNobodyReadsItsOutput) {
    ServerProcess server(small_world());
    make_change(server);
    server.close_output();
    // The reply to this has nowhere to go, and the failed write is what must stop the server. It
    // exits with 1 but still saves.
    server.send("status\n");
    const auto ending = server.await_exit();
    expect_refusal(ending, "output");
    EXPECT_THAT(ending.errors, closing_line("output that cannot be written \\(Broken pipe\\)", saved() + "\n"));
    expect_change_saved();
}

TEST_F(ServerProgram, InRealTimeTheWorldRunsWithoutAWait) {
    ServerProcess server(small_world({"--json"}));
    const auto status = [&] {
        server.send("status\n");
        return server.read_until("timeofday");
    };
    // Keeps asking until a reply differs from the first, which happens only if the world moves on
    // between commands. There is no wait in the input.
    for (const std::string first = status(); status() == first;) continue;
    EXPECT_EQ(server.finish().exit_code, 0);
}

TEST_F(ServerProgram, SingleplayerActsFromTheStartAndOnlyThen) {
    // Here a command that needs a player works without a join, while below, without the option,
    // nobody may join under that name.
    EXPECT_THAT(replies_in(run(small_world({"--json", "--singleplayer"}), "give default:dirt 2\n").output),
                ElementsAre(R"({"ok":true,"given":2})"));
    EXPECT_THAT(replies_in(run(small_world(), "join singleplayer\n").output),
                ElementsAre(StartsWith(R"({"ok":false)")));
}

TEST_F(ServerProgram, ABadOptionGivesOneLineAndMakesNoWorld) {
    // The newline in "stray\nword" must not break the message in two, and the number of twenty
    // nines is above 18446744073709551615, the largest that 64 bits hold.
    const std::pair<Words, const char*> cases[] = {
        {{"--colour"}, "--colour"},
        {{"stray\nword"}, "stray"},
        {{"--seed"}, "--seed"},
        {{"--seed", "1.5"}, "whole number"},
        {{"--seed", "99999999999999999999"}, "64 bits"},
        {{"--terrain", "moon"}, "hills or flat"},
        {{"--log", "all"}, "verbose"},
        {{"--set", "view_range"}, "KEY=VALUE"},
        {{"--set", "view_range=far"}, "view_range"},
        {{"--with", "nothing"}, "nothing"},
        {{"--without", "nothing"}, "nothing"},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments.back());
        expect_refusal(run(small_world(arguments)), reason);
    }
    EXPECT_EQ(run(small_world({"--help"})).exit_code, 0);
    EXPECT_THAT(run(small_world({"--version"})).output, StartsWith("orvane "));
    // Holds for the whole test: neither the refused runs nor --help and --version made a world.
    EXPECT_FALSE(std::filesystem::exists(world()));
}

TEST_F(ServerProgram, AWorldThatExistsSaysOnceWhenItKeepsAnotherSeedOrTerrain) {
    const auto errors_with = [&](Words options) {
        // Does not use small_world, which would pass --terrain flat on every run and so hide the
        // case without options.
        options.insert(options.end(), {"--world", world(), "--stepped", "--json"});
        const auto ending = run(options, "quit\n");
        EXPECT_EQ(ending.exit_code, 0);
        return errors_before_closing(ending, "quit");
    };
    // Makes the world that the cases below open again, hence an ASSERT.
    ASSERT_EQ(errors_with({"--seed", "-5", "--terrain", "flat"}), "");
    // Only what differs from the stored world is named. The seed 18446744073709551615 has the same
    // 64 bits as -1 and is reported so, and the seed comes before the terrain whatever the order
    // of the options.
    const std::pair<Words, std::string> cases[] = {
        {{}, ""},
        {{"--seed", "-5", "--terrain", "flat"}, ""},
        {{"--seed", "3"}, "--seed 3 is"},
        {{"--seed", "-5", "--terrain", "hills"}, "--terrain hills is"},
        {{"--terrain", "hills", "--seed", "18446744073709551615"}, "--seed -1 and --terrain hills are"},
    };
    for (const auto& [options, in_vain] : cases) {
        SCOPED_TRACE(testing::PrintToString(options));
        const std::string line =
            str("orvane: ", world(), "/ keeps its seed -5 and terrain flat; ", in_vain, " only for a new world\n");
        EXPECT_EQ(errors_with(options), in_vain.empty() ? "" : line);
    }
}

TEST_F(ServerProgram, ASettingThatNothingReadsIsNamed) {
    const auto unread = [](std::string_view key) {
        return str("orvane: --set ", key, ": neither the engine nor a loaded mod reads this setting\n");
    };
    // Names are matched with their case, and the messages come sorted rather than in the order
    // given, with the capital C before v. The setting tnt_radius_max is known only while the tnt
    // mod is loaded, and an escape character in a name is printed as visible text.
    const std::pair<Words, std::string> cases[] = {
        {{"--set", "time_speed=1", "--set", "creative_mode=true", "--set", "liquid_finite=1"}, ""},
        {{"--set", "view_rage=10", "--set", "tnt_radius_max=3", "--set", "Creative_mode=true"},
         unread("Creative_mode") + unread("view_rage")},
        {{"--without", "tnt", "--set", "tnt_radius_max=3"}, unread("tnt_radius_max")},
        {{"--set", "\x1b[2J=1"}, unread("\\x1b[2J")},
    };
    for (const auto& [options, errors] : cases) {
        SCOPED_TRACE(testing::PrintToString(options));
        Words arguments = options;
        arguments.insert(arguments.end(), {"--stepped", "--json"});
        const auto ending = run(small_world(arguments), "status\n");
        EXPECT_EQ(ending.exit_code, 0);
        EXPECT_EQ(errors_before_closing(ending, "the end of input"), errors);
        EXPECT_THAT(replies_in(ending.output), ElementsAre(HasSubstr(R"("errors":0)")));
    }
}

TEST_F(ServerProgram, AWorldThatIsInUseOrNoFolderIsRefused) {
    ServerProcess first(small_world());
    make_change(first);
    // The first server still has the world open here. The refused one must leave it alone, which
    // the check of the saved change confirms.
    expect_refusal(run(small_world()), world());
    EXPECT_EQ(first.finish().exit_code, 0);
    expect_change_saved();

    // The stream is a temporary, so the file is written and closed before the server starts. The
    // path is free because expect_change_saved removed the world.
    std::ofstream(world()) << "a file";
    expect_refusal(run(small_world()), world());
}

TEST_F(ServerProgram, WhatTheOperatorMustKnowOfTheWorldGoesToStandardError) {
    ServerProcess killed(small_world());
    killed.send("join ann 0,1,0\nwait 11\nstatus\n");
    // The reply to status follows the wait, so 11 seconds of game time have passed before the
    // kill.
    killed.read_until("timeofday");
    killed.signal(SIGKILL);
    // The process has to be gone before its database is changed from here.
    killed.await_exit();
    engine::Database(world() + "/world.sqlite").run("UPDATE blocks SET data = 'oops' WHERE id % 1000 = 62");

    const auto ending = run(small_world(), "join ann 0,1,0\nstatus\n");
    EXPECT_EQ(ending.exit_code, 0);
    // Exactly three lines, in this order: the unclean stop, the damaged block and the closing
    // line. Damage to one block does not keep the server from running and saving, and status
    // counts it.
    EXPECT_THAT(split(ending.errors, '\n'),
                ElementsAre(AllOf(StartsWith(str("orvane: ", world(), " did not stop cleanly")),
                                  testing::EndsWith(" at game time 11 s")),
                            AllOf(StartsWith("orvane: cannot load the chunk from (-32,-32,-32)"),
                                  HasSubstr(str("block at (0,0,0) in ", world(), "/world.sqlite is damaged"))),
                            closing_line("the end of input", saved())));
    EXPECT_THAT(ending.output, HasSubstr(R"("damaged":1)"));
}

}  // namespace
}  // namespace orvane::test
