/*
 * Tests the server's console as a person at a terminal meets it: recalled and pasted lines,
 * control keys, a hang-up, a stop and a resize. Each test starts a ServerOnATerminal on the
 * fixture's world, types, and waits with shows() for an answer before it takes the next step that
 * depends on it. As shows() counts over all output since the start, a text expected anew is asked
 * for with a count of 2. What was saved is checked by a second server, driven through pipes on the
 * same world after the first has exited.
 */
#include <signal.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "server/console/console.h"
#include "tests/server/server_process.h"
#include "tests/server/server_terminal.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view up = "\x1b[A", ctrl_c = "\x03", ctrl_d = "\x04";

// The folder belongs to the fixture, so the world outlasts a server that ends within a test, and
// another can be started on it.
class OnATerminal : public testing::Test {
protected:
    std::vector<std::string> arguments(std::vector<std::string> further = {}, bool stepped = true) const {
        further.insert(further.begin(),
                       {"--world", world(), "--terrain", "flat", "--set", "view_range=16", "--singleplayer"});
        if (stepped) further.push_back("--stepped");
        return further;
    }

    std::string world() const { return folder_.path() + "/world"; }

    // Gives the saved state, so the server on the terminal must have exited before. finish() ends
    // the input, which lets the piped server exit after its answer.
    std::string node_after_restart(std::string_view position) const {
        ServerProcess piped(arguments({"--json"}));
        piped.send(str("node ", position, "\n"));
        return piped.finish().output;
    }

private:
    TemporaryFolder folder_;
};

TEST_F(OnATerminal, UpRecallsTheLastLineAndAPastedBlockRunsLineByLine) {
    ServerOnATerminal server(arguments());
    server.type("give default:mese 2\r");
    ASSERT_TRUE(server.shows("gave 2")) << server.screen();
    server.type(str(up, "\r"));
    ASSERT_TRUE(server.shows("gave 2", 2)) << server.screen();

    server.type("give default:mese 1\rinventory me\r");
    // 2 given, 2 more by the recalled line and 1 by the pasted one make 5, so each line ran
    // exactly once.
    ASSERT_TRUE(server.shows("default:mese ×5")) << server.screen();
    // A run of characters is drawn at once, which a terminal without cursor movement does from the row's start.
    EXPECT_THAT(server.screen(), ContainsRegex("gave 1\r\n(singleplayer> \r)?singleplayer> inventory me"));
    EXPECT_THAT(server.screen(), Not(HasSubstr("unknown command")));
}

// The console takes a typed line as it takes a piped one: words apart at blanks, nothing dropped or mended.
TEST_F(OnATerminal, EveryTypedByteReachesTheConsole) {
    // One byte more than a line may have. The short command after it in the same keys must still
    // be answered, which shows that the refused line takes nothing of the next one with it.
    const std::string too_long(server::max_line_length + 1, 'a');
    const struct {
        std::string keys, answer;
    } cases[] = {
        {"give\tdefault:dirt\t3\r", "gave 3"},
        {"give \"d\xE4rt\"\r", "error: expected a line of valid UTF-8"},
        {"give \"d\xE4\r", "error: expected a line of valid UTF-8"},
        {too_long + "\rgive default:dirt 4\r", "gave 4"},
    };
    ServerOnATerminal server(arguments(), "xterm");
    for (const auto& [keys, answer] : cases) {
        server.type(keys);
        EXPECT_TRUE(server.shows(answer)) << answer << server.screen().substr(0, 4000);
    }
    EXPECT_THAT(server.screen(), HasSubstr(str("expected a line of at most ", server::max_line_length, " bytes")));
}

TEST_F(OnATerminal, CtrlCDropsATypedLineEndsAWaitAndAtThePromptSavesAndQuits) {
    {
        ServerOnATerminal server(arguments());
        ASSERT_TRUE(server.shows(str("This world is kept in ", world(), "\r\n"))) << server.screen();
        server.type("give default:mese 7\r");
        ASSERT_TRUE(server.shows("gave 7")) << server.screen();
        server.type("give default:mese 5");
        // Waits until the typed text is drawn, so that Ctrl-C meets a line in the making. Were the
        // line entered after all, the count at the end would not be 7.
        ASSERT_TRUE(server.shows("mese 5")) << server.screen();
        server.type(ctrl_c);
        server.type("wait 1e9\r");
        // The line break after the echo shows that the command has been entered, so this Ctrl-C
        // meets the wait and not a line being typed.
        ASSERT_TRUE(server.shows("wait 1e9\r\n")) << server.screen();
        server.type(ctrl_c);
        ASSERT_TRUE(server.shows("interrupted")) << server.screen();

        server.type("status\r");
        ASSERT_TRUE(server.shows("timeofday")) << server.screen();
        // The status line has been entered and answered, so nothing is typed at the prompt: here
        // Ctrl-C ends the server, with exit code 0.
        server.type(ctrl_c);
        EXPECT_TRUE(server.shows(str("saved the world in ", world(), "\r\n"))) << server.screen();
        EXPECT_EQ(server.exit_code(), 0);
    }
    ServerProcess piped(arguments({"--json"}));
    piped.send("inventory\n");
    EXPECT_THAT(piped.finish().output, HasSubstr(R"("default:mese","count":7)"));
}

TEST_F(OnATerminal, AHangUpSavesTheWorld) {
    {
        ServerOnATerminal server(arguments());
        server.type("setnode 2,1,2 default:mese\r");
        ASSERT_TRUE(server.shows("ok")) << server.screen();
        // Closes the terminal with no command to quit; the exit code of 0 tells an orderly end
        // from death by SIGHUP, for which exit_code() gives -1.
        server.hang_up();
        EXPECT_EQ(server.exit_code(), 0);
    }
    EXPECT_THAT(node_after_restart("2,1,2"), HasSubstr(R"("name":"default:mese")"));
}

TEST_F(OnATerminal, CtrlZLeavesTheTerminalInItsModeAndGoingOnRedrawsTheLine) {
    ServerOnATerminal server(arguments(), "xterm");
    ASSERT_TRUE(server.shows("singleplayer> ")) << server.screen();  // so that the keys are not echoed before
    server.type("give default:me");
    ASSERT_TRUE(server.shows("give default:me")) << server.screen();
    server.signal(SIGTSTP);
    ASSERT_TRUE(server.await_stop());
    // ICANON is the terminal's own line-by-line input. It must be on while the server is stopped,
    // and off again once the server goes on and reads single keys.
    EXPECT_TRUE(server.mode().c_lflag & ICANON);

    server.signal(SIGCONT);
    // The first drawing is still in screen_, so only a second one proves that the line was
    // redrawn.
    ASSERT_TRUE(server.shows("give default:me", 2)) << server.screen();
    EXPECT_FALSE(server.mode().c_lflag & ICANON);
    // Completes "give default:me" to "give default:mese 3", which works only if the editor kept
    // the line over the stop.
    server.type("se 3\r");
    EXPECT_TRUE(server.shows("gave 3")) << server.screen();
}

TEST_F(OnATerminal, KeysTypedWhileACommandRunsShowAndMakeTheNextLine) {
    ServerOnATerminal server(arguments({}, false));
    ASSERT_TRUE(server.shows("singleplayer> ")) << server.screen();
    server.type("wait 2\r");
    ASSERT_TRUE(server.shows("wait 2\r\n")) << server.screen();
    server.type("give default:mese 3\r");
    ASSERT_TRUE(server.shows("give default:mese 3")) << server.screen();
    // No "ok" yet means that the wait was still running when the keys were drawn. The last check
    // holds the order: first the wait's "ok", then the answer to the line typed meanwhile.
    EXPECT_THAT(server.screen(), Not(HasSubstr("ok")));
    EXPECT_TRUE(server.shows("gave 3")) << server.screen();
    EXPECT_THAT(server.screen(), ContainsRegex("ok\r\n(.|\r|\n)*gave 3"));
}

// A window's change of size while the terminal takes no output is no reason to stop.
TEST_F(OnATerminal, AResizeWhileOutputIsBackedUpStopsNothing) {
    ServerOnATerminal server(arguments(), "xterm");
    ASSERT_TRUE(server.shows("singleplayer> ")) << server.screen();
    std::string lines;
    for (int line = 0; line < 100; ++line) lines += "registered items\r";
    server.type(lines);
    // Nothing reads the terminal during this sleep, so the answers to the hundred commands pile up
    // before the resize.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    server.resize({.rows = 30, .columns = 100});
    // Takes the backlog until half a second passes without output; the status command then shows
    // that the server still answers.
    server.read_output(500);
    server.type("status\r");
    EXPECT_TRUE(server.shows("timeofday")) << server.screen().substr(server.screen().size() - 2000);
    server.type(ctrl_d);
    EXPECT_EQ(server.exit_code(), 0);
}

}  // namespace
}  // namespace orvane::test
