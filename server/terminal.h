#pragma once

#include <termios.h>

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
// Make it before any file is opened or thread started.
//
// Where lines are edited, the terminal is in raw mode, so that every key comes in order with the others, Ctrl-C and
// Ctrl-Z among them, and none freezes the output. It follows the window's size, and Ctrl-Z stops the process with the
// terminal in its own mode. Output waits in a buffer, never in a write, so that a terminal that takes nothing for a
// while stalls neither the world nor its saves; past `output_bound` bytes, further output is dropped, and a line says
// how much once the terminal takes output again.
class Terminal {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t output_bound = 8 << 20;

    // `for_a_person`: when standard input and output are a terminal, the line is edited there behind a prompt.
    explicit Terminal(bool for_a_person);
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool edits_lines() const { return editor_ != nullptr; }

    // SIGINT, SIGTERM, SIGHUP or Ctrl-C at an empty prompt has come, or the output cannot be written.
    bool must_stop() const;
    // Nobody is left to read the output: SIGHUP came, or the terminal has hung up.
    bool hung_up() const;
    // What made the server stop, once must_stop() or input_ended(): such as "SIGTERM", "Ctrl-C" or "the end of input".
    std::string stop_cause() const;

    // Where lines are edited, whether Ctrl-C has come since the last time, while a command ran; so taken, it does not
    // stop the server. It also takes the keys typed meanwhile, and a line so entered is the next that read_line()
    // gives.
    bool take_interrupt();

    // The next line without its break. Absent at the deadline, at the end of input and when the server must stop.
    // Of a line that is too long only so much is kept that it still is.
    std::optional<std::string> read_line(Clock::time_point deadline = Clock::time_point::max());
    bool input_ended() const;

    // Returns at once when the server must stop or Ctrl-C comes. Keys typed meanwhile show behind the last prompt, and
    // a line entered so is the next that read_line() gives.
    void sleep_until(Clock::time_point);

    // Output gathers until flush(), or until the terminal waits.
    void write(std::string_view);
    void flush();

    // Writes to standard error, after all output so far and above the line being typed.
    void write_error(std::string_view);

    // Shows the prompt unless a line is being typed behind it already. Other output is written above the line.
    void prompt(std::string_view);

    // Takes the prompt and what was typed behind it off the screen for good.
    void drop_prompt();

    // The errno of a write that failed (EINTR: given up at a signal), after which all output is dropped; else 0.
    int output_error() const { return output_error_; }

private:
    enum class Waited { input, deadline, signal };
    Waited await(int file, short events, Clock::time_point deadline);
    void take_terminal_signals();
    void suspend();
    void enter_raw_mode();
    void leave_raw_mode();
    LineEditor::Size window_size() const;

    std::optional<LineEditor::Entered> take_keys(bool during_command);
    std::optional<std::string> read_typed_line(Clock::time_point deadline);
    void read_keys();
    void write_pending();
    void finish_output();

    void write_out();
    void read_more();
    std::optional<std::string> take_line();

    int signals_ = -1;  // never read, so that a signal stays pending for whoever looks next
    std::string input_;
    std::size_t consumed_ = 0;
    bool end_of_input_ = false;
    std::string output_;
    int output_error_ = 0;

    // Where lines are edited.
    std::unique_ptr<LineEditor> editor_;
    int terminal_ = -1;  // the terminal, written without waiting
    bool errors_to_terminal_ = false;
    std::optional<termios> own_mode_;  // the terminal's, given back at the end and around a stop
    std::string prompt_;
    std::deque<LineEditor::Entered> entered_;  // while a command ran, with the record still to write
    std::size_t written_ = 0;                  // of output_, from the front, taken by the terminal already
    std::size_t dropped_ = 0;                  // bytes of output past the bound
    bool interrupted_ = false;                 // Ctrl-C while a command ran
    bool stopped_by_key_ = false;              // Ctrl-C at an empty prompt
    bool hung_up_ = false;
};

}  // namespace orvane::server
