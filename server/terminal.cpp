#include "server/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <span>
#include <system_error>
#include <utility>

#include "server/console/console.h"

namespace orvane::server {
namespace {

constexpr std::size_t piece_size = 1 << 16;
constexpr std::size_t read_ahead = 1 << 20;  // bytes of keys read at once, so that a paste goes in few runs
constexpr int no_file = -1;
constexpr int patience_ms = 1000;  // with a reader who takes nothing while the server is to stop
// Raw mode leaves the output as it was, so that a line break still begins a new row.
constexpr std::string_view paste_on = "\x1b[?2004h";
constexpr std::string_view paste_off = "\x1b[?2004l";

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

// Whether standard error goes to the same terminal as standard output, where it has to keep its place among it.
bool errors_go_to_terminal() {
    struct stat output {
    }, errors{};
    return isatty(STDERR_FILENO) && fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &errors) == 0 &&
           output.st_rdev == errors.st_rdev;
}

// The terminal opened once more, so that it can be written without waiting while standard output, which the shell
// shares, stays as the shell left it.
int open_without_waiting() {
    const char* name = ttyname(STDOUT_FILENO);
    const int file = name ? open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    return file >= 0 ? file : STDOUT_FILENO;
}

std::string dropped_line(std::size_t bytes) {
    return str("[", bytes, " bytes of output dropped, since the terminal did not take them in time]\n");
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

    if (!edits) return;
    editor_ = std::make_unique<LineEditor>(max_line_length);
    terminal_ = open_without_waiting();
    errors_to_terminal_ = errors_go_to_terminal();
    enter_raw_mode();
}

Terminal::~Terminal() {
    drop_prompt();
    flush();
    if (editor_) {
        leave_raw_mode();
        finish_output();
        if (terminal_ != STDOUT_FILENO) close(terminal_);
    }
    close(signals_);
}

void Terminal::enter_raw_mode() {
    if (!own_mode_) {
        termios mode{};
        if (tcgetattr(STDIN_FILENO, &mode) == 0) own_mode_ = mode;
    }
    if (!own_mode_) return;
    termios mode = *own_mode_;
    // Every key comes as it is typed, Ctrl-C, Ctrl-Z, Ctrl-S, Ctrl-Q and Ctrl-\ among them; nothing typed ahead is
    // thrown away, as a change that waits for the output to drain or flushes the input would.
    mode.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | INPCK | PARMRK);
    mode.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    output_ += paste_on;
}

void Terminal::leave_raw_mode() {
    output_ += paste_off;
    write_pending();
    if (own_mode_) tcsetattr(STDIN_FILENO, TCSANOW, &*own_mode_);
}

LineEditor::Size Terminal::window_size() const {
    winsize size{};
    if (ioctl(terminal_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
    return {.columns = size.ws_col, .rows = size.ws_row};
}

bool Terminal::must_stop() const {
    if (output_error_ != 0 || stopped_by_key_) return true;
    sigset_t pending;
    sigpending(&pending);
    return std::ranges::any_of(stopping_signals, [&](int signal) { return sigismember(&pending, signal) == 1; });
}

bool Terminal::hung_up() const {
    sigset_t pending;
    sigpending(&pending);
    return hung_up_ || sigismember(&pending, SIGHUP) == 1;
}

std::string Terminal::stop_cause() const {
    sigset_t pending;
    sigpending(&pending);
    constexpr std::pair<int, std::string_view> names[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : names) {
        if (sigismember(&pending, signal) == 1) return std::string(name);
    }
    if (stopped_by_key_) return "Ctrl-C";
    if (hung_up_) return "a hang-up of the terminal";
    if (output_error_ == EINTR) return "output that nobody took";
    if (output_error_ != 0) {
        return str("output that cannot be written (", std::generic_category().message(output_error_), ")");
    }
    return "the end of input";
}

bool Terminal::take_interrupt() {
    if (!editor_) return false;
    if (!editor_->input_ended() && is_ready(STDIN_FILENO, POLLIN)) read_keys();
    // Lines entered here run in turn, each shown once the reply before it is written.
    while (!interrupted_) {
        std::optional<LineEditor::Entered> entered = take_keys(true);
        if (!entered) break;
        entered_.push_back(std::move(*entered));
    }
    return std::exchange(interrupted_, false);
}

// Signals first, so that a stop applies before keys typed after it; input next; and output that waits for the
// terminal is written as it takes it, whatever the caller waits for.
Terminal::Waited Terminal::await(int file, short events, Clock::time_point deadline) {
    for (;;) {
        const bool writing = editor_ && written_ < output_.size();
        pollfd watched[] = {{file, events, 0}, {signals_, POLLIN, 0}, {writing ? terminal_ : no_file, POLLOUT, 0}};
        const int ready = poll(watched, std::size(watched), milliseconds_until(deadline));
        if (ready > 0 && watched[1].revents != 0) {
            take_terminal_signals();
            if (must_stop()) return Waited::signal;
        }
        if (ready > 0 && watched[2].revents != 0) flush();
        if (ready > 0 && watched[0].revents != 0) return Waited::input;
        if (ready <= 0 && Clock::now() >= deadline) return Waited::deadline;
    }
}

// Between keys, where the editor's line is whole: a window of another size has the line drawn again for it.
void Terminal::take_terminal_signals() {
    if (!editor_) return;
    const sigset_t window = signals_of(terminal_signals);
    constexpr timespec at_once{};
    bool suspending = false;
    for (int signal = 0; (signal = sigtimedwait(&window, nullptr, &at_once)) > 0;) {
        if (signal == SIGTSTP) suspending = true;
        // Whoever stopped the process may have left the terminal in another mode.
        if (signal == SIGCONT && !suspending) enter_raw_mode();
    }
    if (suspending) suspend();
    flush();
}

// As a program that does not edit lines would be stopped, but with the line off the screen until the process goes on.
void Terminal::suspend() {
    output_ += editor_->hide(window_size());
    leave_raw_mode();
    finish_output();
    kill(getpid(), SIGSTOP);
    enter_raw_mode();
    flush();
}

// Applies the keys that have come, and gives the line entered, if they enter one, with its row off the screen.
std::optional<LineEditor::Entered> Terminal::take_keys(bool during_command) {
    for (;;) {
        editor_->begin(prompt_);
        switch (editor_->take_keys()) {
            case LineEditor::Outcome::none:
            case LineEditor::Outcome::ended: return std::nullopt;
            case LineEditor::Outcome::entered: {
                LineEditor::Entered entered = editor_->take_line(window_size());
                output_ += entered.erase;
                return entered;
            }
            case LineEditor::Outcome::dropped:
                if (!during_command) break;
                interrupted_ = true;
                return std::nullopt;
            case LineEditor::Outcome::interrupted:
                (during_command ? interrupted_ : stopped_by_key_) = true;
                return std::nullopt;
            case LineEditor::Outcome::suspended: suspend(); break;
        }
    }
}

void Terminal::sleep_until(Clock::time_point deadline) {
    flush();
    while (Clock::now() < deadline && !must_stop() && !interrupted_) {
        if (!editor_ || editor_->input_ended()) {
            await(no_file, 0, deadline);
            continue;
        }
        if (std::optional<LineEditor::Entered> entered = take_keys(true)) {
            output_ += std::exchange(entered->record, {});
            entered_.push_back(std::move(*entered));
        }
        flush();
        if (!interrupted_ && !editor_->has_keys() && await(STDIN_FILENO, POLLIN, deadline) == Waited::input) {
            read_keys();
        }
    }
}

std::optional<std::string> Terminal::read_line(Clock::time_point deadline) {
    if (editor_ && !entered_.empty()) {
        LineEditor::Entered entered = std::move(entered_.front());
        entered_.pop_front();
        write(entered.record);
        return std::move(entered.line);
    }
    flush();
    if (editor_) return read_typed_line(deadline);
    for (bool overdue = false; !must_stop(); overdue = Clock::now() >= deadline) {
        if (std::optional<std::string> line = take_line()) return line;
        if (overdue || end_of_input_ || await(STDIN_FILENO, POLLIN, deadline) != Waited::input) break;
        read_more();
    }
    return std::nullopt;
}

bool Terminal::input_ended() const {
    return editor_ ? editor_->input_ended() && entered_.empty() : end_of_input_ && consumed_ == input_.size();
}

// As far as the line has been typed by the deadline.
std::optional<std::string> Terminal::read_typed_line(Clock::time_point deadline) {
    for (;;) {
        if (std::optional<LineEditor::Entered> entered = take_keys(false)) {
            output_ += entered->record;
            return std::move(entered->line);
        }
        if (must_stop() || editor_->input_ended()) return std::nullopt;
        flush();
        if (editor_->has_keys()) continue;
        if (Clock::now() >= deadline) return std::nullopt;
        const Waited waited = await(STDIN_FILENO, POLLIN, deadline);
        if (waited != Waited::input) return std::nullopt;
        read_keys();
    }
}

// All that standard input holds, up to a limit.
void Terminal::read_keys() {
    std::size_t taken = 0;
    char piece[piece_size];
    do {
        const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
        if (got < 0 && worth_retrying(errno)) break;
        if (got <= 0) {
            if (got < 0 && errno == EIO) hung_up_ = true;
            editor_->end_input();
            break;
        }
        editor_->feed(std::string_view(piece, got));
        taken += got;
    } while (taken < read_ahead && is_ready(STDIN_FILENO, POLLIN));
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
    if (!editor_) {
        output_ += text;
        if (output_.size() >= piece_size) flush();
        return;
    }
    if (output_.size() - written_ + text.size() > output_bound) {
        dropped_ += text.size();
        return;
    }
    output_ += editor_->hide(window_size());
    output_ += text;
    if (output_.size() - written_ >= piece_size) write_pending();
}

// Where lines are edited, the line is drawn once the terminal has taken all that came before it.
void Terminal::flush() {
    if (!editor_) return write_out();
    write_pending();
    if (written_ < output_.size() || output_error_ != 0) return;
    if (dropped_ > 0) {
        output_ += editor_->hide(window_size());
        output_ += dropped_line(std::exchange(dropped_, 0));
    }
    output_ += editor_->show(window_size());
    write_pending();
}

void Terminal::write_error(std::string_view text) {
    if (editor_ && errors_to_terminal_) {
        output_ += editor_->hide(window_size());
        output_ += text;
        return flush();
    }
    if (editor_) {
        flush();
    } else {
        write_out();
    }
    for (std::string_view left = text; !left.empty();) {
        const ssize_t written = ::write(STDERR_FILENO, left.data(), left.size());
        if (written >= 0) {
            left.remove_prefix(written);
        } else if (!worth_retrying(errno)) {
            break;  // nowhere left to say it
        }
    }
}

// As much as the terminal takes now. After a hang-up, nothing can be written, and nobody is there to miss it.
void Terminal::write_pending() {
    while (written_ < output_.size() && output_error_ == 0) {
        const ssize_t written = ::write(terminal_, output_.data() + written_, output_.size() - written_);
        if (written >= 0) {
            written_ += written;
        } else if (errno == EAGAIN) {
            break;
        } else if (errno != EINTR) {
            if (errno == EIO) hung_up_ = true;
            output_error_ = errno;
        }
    }
    if (written_ == output_.size() || output_error_ != 0) {
        output_.clear();
        written_ = 0;
    } else if (written_ >= piece_size && written_ * 2 >= output_.size()) {
        output_.erase(0, std::exchange(written_, 0));
    }
}

// At the end and before a stop: what the terminal does not take within a while of the last it took is dropped.
void Terminal::finish_output() {
    while (written_ < output_.size() && is_ready(terminal_, POLLOUT, patience_ms)) {
        const std::size_t left = output_.size() - written_;
        write_pending();
        if (output_.size() - written_ == left) break;
    }
    output_.clear();
    written_ = 0;
}

// A pipe that is ready takes PIPE_BUF bytes without blocking.
void Terminal::write_out() {
    for (std::string_view left = output_; !left.empty() && output_error_ == 0;) {
        if (await(STDOUT_FILENO, POLLOUT, Clock::time_point::max()) != Waited::input &&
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
    if (editor_) output_ += editor_->drop(window_size());
}

}  // namespace orvane::server
