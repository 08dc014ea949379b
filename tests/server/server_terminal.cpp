/*
 * Runs the server program as a child on a pseudo-terminal and plays the person at the other end.
 * type() writes keys to the master side, terminal_, and what comes back is gathered by read_some()
 * into screen_, which is never trimmed, so shows() counts over the whole session. Output is taken
 * only inside type(), shows() and read_output(), so screen() does not change between those calls.
 * id_ names the child until exit_code() has waited for it; the destructor kills one that is still
 * there.
 */
#include "tests/server/server_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <utility>

#include "platform/check.h"
#include "platform/text.h"

namespace orvane::test {

ServerOnATerminal::ServerOnATerminal(std::vector<std::string> arguments, std::string_view terminal_type,
                                     Window window) {
    arguments.insert(arguments.begin(), ORVANE_SERVER);
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, so these must stay unchanged until execve().
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string terminal_variable = str("TERM=", terminal_type);
    char* environment[] = {terminal_variable.data(), nullptr};

    winsize size{.ws_row = window.rows, .ws_col = window.columns, .ws_xpixel = 0, .ws_ypixel = 0};
    id_ = forkpty(&terminal_, nullptr, nullptr, &size);
    check(id_ >= 0, "cannot make a pseudo-terminal");
    if (id_ == 0) {
        execve(argv[0], argv.data(), environment);
        // Reached only when execve() fails. _exit() keeps the child from running the test
        // program's exit handlers and flushing its copied buffers; exit_code() then gives 127.
        _exit(127);
    }
}

ServerOnATerminal::~ServerOnATerminal() {
    if (id_ > 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    if (terminal_ >= 0) close(terminal_);
}

void ServerOnATerminal::type(std::string_view keys) {
    while (!keys.empty()) {
        pollfd watched{terminal_, POLLIN | POLLOUT, 0};
        check(poll(&watched, 1, 60'000) > 0, "the server takes no keys");
        // Read before the check for a hang-up, so that the server's last words are still in
        // screen_.
        if (watched.revents & POLLIN) read_some(0);
        check(!(watched.revents & (POLLHUP | POLLERR)), "the server has closed the terminal");
        if (!(watched.revents & POLLOUT)) continue;
        const ssize_t written = write(terminal_, keys.data(), std::min<std::size_t>(keys.size(), 4096));
        check(written > 0 || errno == EAGAIN || errno == EINTR, "cannot type");
        if (written > 0) keys.remove_prefix(written);
    }
}

bool ServerOnATerminal::shows(std::string_view text, int times) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (count(text) < times && std::chrono::steady_clock::now() < deadline) {
        // A silent second gives 0 and the wait goes on; -1 ends it at once, since a closed
        // terminal shows nothing more.
        if (read_some(1000) < 0) break;
    }
    return count(text) >= times;
}

void ServerOnATerminal::read_output(int silence_ms) {
    while (read_some(silence_ms) > 0) continue;
}

// The number of bytes read: 0 when nothing came in time, -1 when the server has closed the terminal.
int ServerOnATerminal::read_some(int timeout_ms) {
    pollfd watched{terminal_, POLLIN, 0};
    if (poll(&watched, 1, timeout_ms) <= 0) return 0;
    char piece[4096];
    const ssize_t got = read(terminal_, piece, sizeof piece);
    // Linux fails the read with EIO once the other side is closed, so an error counts as the end
    // too.
    if (got <= 0) return -1;
    screen_.append(piece, got);
    return static_cast<int>(got);
}

void ServerOnATerminal::resize(Window window) {
    const winsize size{.ws_row = window.rows, .ws_col = window.columns, .ws_xpixel = 0, .ws_ypixel = 0};
    check(ioctl(terminal_, TIOCSWINSZ, &size) == 0, "cannot resize the terminal");
}

void ServerOnATerminal::signal(int number) {
    kill(id_, number);
}

void ServerOnATerminal::hang_up() {
    // The child leads the terminal's session, so closing the master side sends it SIGHUP. The -1
    // keeps the destructor from closing the descriptor again.
    close(std::exchange(terminal_, -1));
}

bool ServerOnATerminal::await_stop() {
    int status = 0;
    // WUNTRACED makes waitpid() return for a stop as well as for an exit; an exit gives false.
    return waitpid(id_, &status, WUNTRACED) == id_ && WIFSTOPPED(status);
}

termios ServerOnATerminal::mode() const {
    termios mode{};
    check(tcgetattr(terminal_, &mode) == 0, "cannot read the terminal's mode");
    return mode;
}

int ServerOnATerminal::exit_code() {
    int status = 0;
    // With id_ at 0 the destructor leaves alone a process number that the system may have given to
    // another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ServerOnATerminal::count(std::string_view text) const {
    int found = 0;
    // The search goes on behind each match, so matches do not overlap: "aa" is found twice in
    // "aaaa".
    for (std::size_t at = screen_.find(text); at != screen_.npos; at = screen_.find(text, at + text.size())) ++found;
    return found;
}

}  // namespace orvane::test
