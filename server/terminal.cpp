#include "server/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <span>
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

constexpr int stopping_signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int terminal_signals[] = {SIGTSTP, SIGCONT, SIGWINCH};

sigset_t signals_of(std::span<const int> numbers) {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : numbers) sigaddset(&set, number);
    return set;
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

    const bool edits = for_a_person && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    sigset_t watched = signals_of(stopping_signals);
    // A server started to outlive its terminal, as by nohup, keeps the hang-up ignored.
    struct sigaction hang_up {};
    if (sigaction(SIGHUP, nullptr, &hang_up) == 0 && hang_up.sa_handler == SIG_IGN) sigdelset(&watched, SIGHUP);
    if (edits) {
        for (const int signal : terminal_signals) sigaddset(&watched, signal);
    }
    sigprocmask(SIG_BLOCK, &watched, nullptr);
    signals_ = signalfd(no_file, &watched, SFD_CLOEXEC);
    if (signals_ < 0) throw std::system_error(errno, std::generic_category(), "cannot watch for signals");

    if (edits) editor_ = std::make_unique<LineEditor>([this] { return await(STDIN_FILENO, POLLIN, keys_due_); });
}

Terminal::~Terminal() {
    drop_prompt();
    flush();
    close(signals_);
}

bool Terminal::must_stop() const {
    if (output_error_ != 0) return true;
    sigset_t pending;
    sigpending(&pending);
    return std::ranges::any_of(stopping_signals, [&](int signal) { return sigismember(&pending, signal) == 1; });
}

bool Terminal::hung_up() const {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGHUP) == 1;
}

bool Terminal::take_interrupt() {
    if (!editor_) return false;
    const sigset_t interrupt = signals_of(std::array{SIGINT});
    constexpr timespec at_once{};
    return sigtimedwait(&interrupt, nullptr, &at_once) == SIGINT;
}

// True when the file is ready, false at the deadline, at a signal to stop and when the terminal wants tending.
bool Terminal::await(int file, short events, Clock::time_point deadline) {
    pollfd watched[] = {{file, events, 0}, {signals_, POLLIN, 0}};
    for (;;) {
        const int ready = poll(watched, std::size(watched), milliseconds_until(deadline));
        // A signal goes first, so that Ctrl-C applies to the keys typed before it.
        if (ready > 0 && watched[1].revents != 0 && (take_terminal_signals() || must_stop())) return false;
        if (ready > 0 && watched[0].revents != 0) return true;
        if (ready <= 0 && Clock::now() >= deadline) return false;
    }
}

// Notes the signals that come from the terminal and the shell that owns it, and returns whether one came.
bool Terminal::take_terminal_signals() {
    if (!editor_) return false;
    const sigset_t window = signals_of(terminal_signals);
    constexpr timespec at_once{};
    bool came = false;
    for (int signal = 0; (signal = sigtimedwait(&window, nullptr, &at_once)) > 0; came = true) {
        if (signal == SIGTSTP) suspending_ = true;
        redrawing_ = true;
    }
    return came;
}

// Between keys, where the editor's state is whole.
void Terminal::tend_terminal() {
    if (std::exchange(suspending_, false)) suspend();
    if (std::exchange(redrawing_, false)) {
        output_ += editor_->hide();
        flush();
    }
}

// As a program that does not edit lines would be stopped, but with the line off the screen until the process goes on.
void Terminal::suspend() {
    output_ += editor_->hide();
    write_out();
    editor_->leave_mode();
    kill(getpid(), SIGSTOP);
    editor_->enter_mode();
    flush();
}

void Terminal::sleep_until(Clock::time_point deadline) {
    flush();
    while (Clock::now() < deadline && !must_stop()) {
        if (!editor_ || editor_->input_ended()) {
            await(no_file, 0, deadline);
            continue;
        }
        tend_terminal();
        if (editor_->has_keys() || await(STDIN_FILENO, POLLIN, deadline)) take_keys_meanwhile(deadline);
    }
}

void Terminal::take_keys_meanwhile(Clock::time_point deadline) {
    keys_due_ = deadline;
    editor_->begin(prompt_);
    flush();
    if (std::optional<std::string> line = editor_->read_key()) entered_.push_back(std::move(*line));
}

std::optional<std::string> Terminal::read_line(Clock::time_point deadline) {
    if (editor_ && !entered_.empty()) {
        std::string line = std::move(entered_.front());
        entered_.pop_front();
        return line;
    }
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
    return editor_ ? editor_->input_ended() && entered_.empty() : end_of_input_ && consumed_ == input_.size();
}

// As far as the line has been typed by the deadline. Ctrl-C on a typed line drops it for a fresh prompt.
std::optional<std::string> Terminal::read_typed_line(Clock::time_point deadline) {
    keys_due_ = deadline;
    for (bool overdue = false; !overdue; overdue = Clock::now() >= deadline) {
        tend_terminal();
        if (editor_->holds_text() && take_interrupt()) {
            output_ += editor_->drop();
            editor_->begin(prompt_);
            flush();
        }
        if (must_stop() || editor_->input_ended()) break;
        if (!editor_->has_keys() && !await(STDIN_FILENO, POLLIN, deadline)) continue;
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
    write_out();
    if (editor_ && output_error_ == 0) editor_->show();
}

void Terminal::write_error(std::string_view text) {
    if (editor_) output_ += editor_->hide();
    write_out();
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
void Terminal::write_out() {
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
    prompt_ = text;
    if (editor_) editor_->begin(text);
}

void Terminal::drop_prompt() {
    if (editor_) output_ += editor_->drop();
}

}  // namespace orvane::server
