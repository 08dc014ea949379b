#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/server_terminal.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {

// What a person sees in the window: its rows as the terminal shows them, blanks at their ends left out, and the cursor.
struct Screen {
    std::vector<std::string> rows;
    int cursor_column = 0, cursor_row = 0;

    bool operator==(const Screen&) const = default;
    bool contains(std::string_view text) const;
};

std::ostream& operator<<(std::ostream&, const Screen&);

// A program in a window of a real terminal emulator, one that reflows its rows on a resize as terminals do. Each runs
// on a terminal server of its own, so that tests run side by side.
class ServerOnScreen {
public:
    // Runs the server program with these arguments, or `command` as it stands when it is given (a shell, a wrapper).
    explicit ServerOnScreen(std::vector<std::string> arguments, Window = {}, std::vector<std::string> command = {});
    ServerOnScreen(const ServerOnScreen&) = delete;
    ServerOnScreen& operator=(const ServerOnScreen&) = delete;
    ~ServerOnScreen();

    // These bytes, written to the terminal at once, as keys typed ahead come.
    void type(std::string_view keys);
    // Text pasted: inside the bracketing codes when the program asked for them.
    void paste(std::string_view text);
    void resize(Window);

    Screen screen() const;
    // All the rows that the terminal has shown, scrolled off the top or not.
    std::string history() const;

    // Waits until the screen is just that, for at most so long.
    testing::AssertionResult becomes(const Screen&, std::chrono::milliseconds = std::chrono::seconds(10)) const;
    // Waits until `text` shows `times` times in the history.
    testing::AssertionResult shows(std::string_view text, int times = 1) const;

    // Clears the window with Ctrl-L and waits until it shows the prompt's row alone.
    testing::AssertionResult clear();

    // The program's exit code once it has ended, minus the signal's number if one killed it, at most within a minute.
    int exit_code() const;
    bool has_ended() const;

    // Takes the terminal away, as closing its window does.
    void close();

    std::string tmux(std::vector<std::string> arguments) const;

private:
    std::optional<int> ending() const;

    TemporaryFolder folder_;
    std::string socket_;
    pid_t process_ = 0;
};

}  // namespace orvane::test
