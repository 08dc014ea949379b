#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::server {

// The process's standard input and output, and the signals that ask it to stop. Nothing here waits past such a signal.
// Make it before any file is opened or thread started.
class Terminal {
public:
    using Clock = std::chrono::steady_clock;

    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    bool is_interactive() const;

    // SIGINT or SIGTERM has come, or the output cannot be written.
    bool must_stop() const;

    // The next line without its break. Absent at the deadline, at the end of input and when the server must stop.
    // Of a line that is too long only so much is kept that it still is.
    std::optional<std::string> read_line(Clock::time_point deadline = Clock::time_point::max());
    bool input_ended() const { return end_of_input_ && consumed_ == input_.size(); }

    // False, and at once, when the server must stop.
    bool sleep_until(Clock::time_point);

    // Output gathers until flush(), or until the terminal waits.
    void write(std::string_view);
    void flush();

    // Shows the prompt unless it is there already. Other output takes its place.
    void prompt(std::string_view);

    // The errno of a write that failed (EINTR: given up at a signal), after which all output is dropped; else 0.
    int output_error() const { return output_error_; }

private:
    bool await(int file, short events, Clock::time_point deadline) const;
    void read_more();
    std::optional<std::string> take_line();

    int signals_ = -1;  // never read, so that a signal stays pending for whoever looks next
    std::string input_;
    std::size_t consumed_ = 0;
    bool end_of_input_ = false;
    std::string output_;
    int output_error_ = 0;
    bool prompting_ = false;
};

}  // namespace orvane::server
