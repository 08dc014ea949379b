#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

struct Window {
    unsigned short rows = 24, columns = 80;
};

// The real server program on a pseudo-terminal, typed at as a person would.
class ServerOnATerminal {
public:
    // "dumb" knows no cursor movement, so that the editor's keys do not depend on a terminal database; "xterm" draws
    // as most terminals do.
    explicit ServerOnATerminal(std::vector<std::string> arguments, std::string_view terminal_type = "dumb",
                               Window = {});
    ServerOnATerminal(const ServerOnATerminal&) = delete;
    ServerOnATerminal& operator=(const ServerOnATerminal&) = delete;
    ~ServerOnATerminal();

    // Reads what the server writes meanwhile, so that a long paste cannot stall it.
    void type(std::string_view keys);

    // Whether the screen shows `text` that many times in all, at the latest within a minute.
    bool shows(std::string_view text, int times = 1);

    // Takes what the server writes until it has been silent for so long.
    void read_output(int silence_ms = 0);

    // The window's owner changes its size: the server hears of it by SIGWINCH.
    void resize(Window);
    void signal(int number);
    void hang_up();

    // Waits until the server has stopped itself, as Ctrl-Z asks.
    bool await_stop();
    termios mode() const;

    int exit_code();
    const std::string& screen() const { return screen_; }

private:
    int count(std::string_view text) const;
    int read_some(int timeout_ms);

    pid_t id_ = 0;
    int terminal_ = -1;
    std::string screen_;  // all that the server has written, with the editor's control sequences
};

}  // namespace orvane::test
