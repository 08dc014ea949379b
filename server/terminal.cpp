#include "server/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <system_error>
#include <utility>

#include "server/console/console.h"

namespace orvane::server {
namespace {

constexpr std::size_t piece_size = 1 << 16;
constexpr int no_file = -1;
constexpr int patience_ms = 1000;  // with a reader who takes nothing while the server is to stop

// Otherwise a file of the world could get the number of a closed stream, and be written over with output.
void plug_closed_streams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDWR);
    }
}

int milliseconds_until(Terminal::Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Terminal::Clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, INT_MAX));
}

bool is_ready(int file, short events, int timeout_ms = 0) {
    pollfd watched{file, events, 0};
    return poll(&watched, 1, timeout_ms) > 0;
}

bool worth_retrying(int error) {
    return error == EINTR || error == EAGAIN;
}

}  // namespace

Terminal::Terminal(bool for_a_person) {
    plug_closed_streams();

    // These would end the process unsaved, where a write that fails can be reported.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopping, nullptr);
    signals_ = signalfd(no_file, &stopping, SFD_CLOEXEC);
    if (signals_ < 0) throw std::system_error(errno, std::generic_category(), "cannot watch for signals");

    if (for_a_person && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        editor_ = std::make_unique<LineEditor>([this] { return await(STDIN_FILENO, POLLIN, keys_due_); });
    }
}

Terminal::~Terminal() {
    drop_prompt();
    flush();
    close(signals_);
}

bool Terminal::must_stop() const {
    return output_error_ != 0 || is_ready(signals_, POLLIN);
}

bool Terminal::take_interrupt() {
    if (!editor_) return false;
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    constexpr timespec at_once{};
    return sigtimedwait(&interrupt, nullptr, &at_once) == SIGINT;
}

// True when the file is ready, false at the deadline or a signal.
bool Terminal::await(int file, short events, Clock::time_point deadline) const {
    pollfd watched[] = {{file, events, 0}, {signals_, POLLIN, 0}};
    while (poll(watched, std::size(watched), milliseconds_until(deadline)) <= 0 && Clock::now() < deadline) continue;
    return watched[0].revents != 0;
}

void Terminal::sleep_until(Clock::time_point deadline) {
    flush();
    if (deadline > Clock::now()) await(no_file, 0, deadline);
}

std::optional<std::string> Terminal::read_line(Clock::time_point deadline) {
    flush();
    if (editor_) return read_typed_line(deadline);
    for (bool overdue = false; !must_stop(); overdue = Clock::now() >= deadline) {
        if (std::optional<std::string> line = take_line()) return line;
        if (overdue || end_of_input_ || !await(STDIN_FILENO, POLLIN, deadline)) break;
        read_more();
    }
    return std::nullopt;
}

bool Terminal::input_ended() const {
    return editor_ ? editor_->input_ended() : end_of_input_ && consumed_ == input_.size();
}

// A key at a time, as far as the line has been typed by the deadline.
std::optional<std::string> Terminal::read_typed_line(Clock::time_point deadline) {
    keys_due_ = deadline;
    for (bool overdue = false; !overdue && !must_stop() && !editor_->input_ended();
         overdue = Clock::now() >= deadline) {
        if (!await(STDIN_FILENO, POLLIN, deadline)) break;
        if (std::optional<std::string> line = editor_->read_key()) return line;
    }
    return std::nullopt;
}

std::optional<std::string> Terminal::take_line() {
    const std::size_t end = input_.find('\n', consumed_);
    if (end == input_.npos) return std::nullopt;
    const std::size_t start = std::exchange(consumed_, end + 1);
    return input_.substr(start, end - start);
}

// What is left of the input is the beginning of one line.
void Terminal::read_more() {
    input_.erase(0, std::exchange(consumed_, 0));
    const std::size_t kept = std::min(input_.size(), max_line_length + 1);
    input_.resize(kept + piece_size);
    const ssize_t got = read(STDIN_FILENO, input_.data() + kept, piece_size);
    end_of_input_ = got == 0 || (got < 0 && !worth_retrying(errno));
    input_.resize(kept + std::max<ssize_t>(got, 0));
    if (end_of_input_ && !input_.empty()) input_ += '\n';
}

void Terminal::write(std::string_view text) {
    if (editor_) output_ += editor_->hide();
    output_ += text;
    if (output_.size() >= piece_size) flush();
}

void Terminal::flush() {
    write_output();
    if (editor_ && output_error_ == 0) editor_->show();
}

void Terminal::write_error(std::string_view text) {
    if (editor_) output_ += editor_->hide();
    write_output();
    for (std::string_view left = text; !left.empty();) {
        const ssize_t written = ::write(STDERR_FILENO, left.data(), left.size());
        if (written >= 0) {
            left.remove_prefix(written);
        } else if (!worth_retrying(errno)) {
            break;  // nowhere left to say it
        }
    }
    if (editor_ && output_error_ == 0) editor_->show();
}

// A pipe that is ready takes PIPE_BUF bytes without blocking.
void Terminal::write_output() {
    for (std::string_view left = output_; !left.empty() && output_error_ == 0;) {
        if (!await(STDOUT_FILENO, POLLOUT, Clock::time_point::max()) &&
            !is_ready(STDOUT_FILENO, POLLOUT, patience_ms)) {
            output_error_ = EINTR;
            break;
        }
        const ssize_t written = ::write(STDOUT_FILENO, left.data(), std::min<std::size_t>(left.size(), PIPE_BUF));
        if (written >= 0) {
            left.remove_prefix(written);
        } else if (!worth_retrying(errno)) {
            output_error_ = errno;
        }
    }
    output_.clear();
}

void Terminal::prompt(std::string_view text) {
    if (editor_) editor_->begin(text);
}

void Terminal::drop_prompt() {
    if (editor_) output_ += editor_->drop();
}

}  // namespace orvane::server
