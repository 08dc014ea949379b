#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/line_editor.h"

namespace orvane::server {

// The process's standard input and output, and the signals that ask it to stop. Nothing here waits past such a signal.
// Make it before any file is opened or thread started. Where lines are edited, it also follows the window's size, and
// Ctrl-Z stops the process with the terminal in its own mode.
class Terminal {
public:
    using Clock = std::chrono::steady_clock;

    // `for_a_person`: when standard input and output are a terminal, the line is edited there behind a prompt.
    explicit Terminal(bool for_a_person);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool edits_lines() const { return editor_ != nullptr; }

    // SIGINT, SIGTERM or SIGHUP has come, or the output cannot be written.
    bool must_stop() const;
    bool hung_up() const;

    // Where lines are edited, whether Ctrl-C has come since the last time; so taken, it does not stop the server.
    // Ctrl-C on a typed line is taken by read_line(), which drops the line.
    bool take_interrupt();

    // The next line without its break. Absent at the deadline, at the end of input and when the server must stop.
    // Of a line that is too long only so much is kept that it still is.
    std::optional<std::string> read_line(Clock::time_point deadline = Clock::time_point::max());
    bool input_ended() const;

    // Returns at once when the server must stop. Keys typed meanwhile show behind the last prompt, and a line entered
    // so is the next that read_line() gives.
    void sleep_until(Clock::time_point);

    // Output gathers until flush(), or until the terminal waits.
    void write(std::string_view);
    void flush();

    // Writes to standard error at once, after all output so far and above the line being typed.
    void write_error(std::string_view);

    // Shows the prompt unless a line is being typed behind it already. Other output is written above the line.
    void prompt(std::string_view);

    // Takes the prompt and what was typed behind it off the screen for good.
    void drop_prompt();

    // The errno of a write that failed (EINTR: given up at a signal), after which all output is dropped; else 0.
    int output_error() const { return output_error_; }

private:
    bool await(int file, short events, Clock::time_point deadline);
    bool take_terminal_signals();
    void tend_terminal();
    void suspend();
    void take_keys_meanwhile(Clock::time_point deadline);
    void write_out();
    std::optional<std::string> read_typed_line(Clock::time_point deadline);
    void read_more();
    std::optional<std::string> take_line();

    int signals_ = -1;  // never read, so that a signal stays pending for whoever looks next
    std::string input_;
    std::size_t consumed_ = 0;
    bool end_of_input_ = false;
    std::unique_ptr<LineEditor> editor_;
    Clock::time_point keys_due_;  // of the line being read with the editor
    std::string prompt_;
    std::deque<std::string> entered_;  // while a command ran
    bool suspending_ = false;
    bool redrawing_ = false;
    std::string output_;
    int output_error_ = 0;
};

}  // namespace orvane::server
