#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/check.h"
#include "platform/text.h"
#include "tests/server/server_process.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view up = "\x1b[A", ctrl_c = "\x03";

// The real server program on a pseudo-terminal, typed at as a person would.
class ServerOnATerminal {
public:
    explicit ServerOnATerminal(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ORVANE_SERVER);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        char terminal_type[] = "TERM=dumb";  // the editor's keys do not depend on a terminal database then
        char* environment[] = {terminal_type, nullptr};

        winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        id_ = forkpty(&terminal_, nullptr, nullptr, &size);
        check(id_ >= 0, "cannot make a pseudo-terminal");
        if (id_ == 0) {
            execve(argv[0], argv.data(), environment);
            _exit(127);
        }
    }
    ServerOnATerminal(const ServerOnATerminal&) = delete;
    ServerOnATerminal& operator=(const ServerOnATerminal&) = delete;

    ~ServerOnATerminal() {
        if (id_ > 0) {
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
        close(terminal_);
    }

    void type(std::string_view keys) {
        check(write(terminal_, keys.data(), keys.size()) == ssize_t(keys.size()), "cannot type");
    }

    // Whether the screen shows `text` that many times in all, at the latest within a minute.
    bool shows(std::string_view text, int times = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (count(text) < times && std::chrono::steady_clock::now() < deadline) {
            pollfd watched{terminal_, POLLIN, 0};
            if (poll(&watched, 1, 1000) <= 0) continue;
            char piece[4096];
            const ssize_t got = read(terminal_, piece, sizeof piece);
            if (got <= 0) break;  // the server has closed the terminal
            screen_.append(piece, got);
        }
        return count(text) >= times;
    }

    int exit_code() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& screen() const { return screen_; }

private:
    int count(std::string_view text) const {
        int found = 0;
        for (std::size_t at = screen_.find(text); at != screen_.npos; at = screen_.find(text, at + text.size())) {
            ++found;
        }
        return found;
    }

    pid_t id_ = 0;
    int terminal_ = -1;
    std::string screen_;  // all that the server has written, with the editor's control sequences
};

class OnATerminal : public testing::Test {
protected:
    std::vector<std::string> arguments(std::vector<std::string> further = {}) const {
        further.insert(further.begin(), {"--world", folder_.path() + "/world", "--terrain", "flat", "--set",
                                         "view_range=16", "--stepped", "--singleplayer"});
        return further;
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
    ASSERT_TRUE(server.shows("default:mese ×5")) << server.screen();
    // A run of characters is drawn at once, which a terminal without cursor movement does from the row's start.
    EXPECT_THAT(server.screen(), ContainsRegex("gave 1\r\n(singleplayer> \r)?singleplayer> inventory me"));
    EXPECT_THAT(server.screen(), Not(HasSubstr("unknown command")));
}

TEST_F(OnATerminal, CtrlCEndsAWaitAndAtThePromptSavesAndQuits) {
    {
        ServerOnATerminal server(arguments());
        server.type("give default:mese 7\r");
        ASSERT_TRUE(server.shows("gave 7")) << server.screen();
        server.type("wait 1e9\r");
        ASSERT_TRUE(server.shows("wait 1e9\r\n")) << server.screen();
        server.type(ctrl_c);
        ASSERT_TRUE(server.shows("interrupted")) << server.screen();

        server.type("status\r");
        ASSERT_TRUE(server.shows("timeofday")) << server.screen();
        server.type(ctrl_c);
        EXPECT_EQ(server.exit_code(), 0);
    }
    ServerProcess piped(arguments({"--json"}));
    piped.send("inventory\n");
    EXPECT_THAT(piped.finish().output, HasSubstr(R"("default:mese","count":7)"));
}

}  // namespace
}  // namespace orvane::test
