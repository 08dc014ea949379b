/*
 * Runs a program in a detached tmux window and lets a test type into it, resize it and read back
 * what it shows. Its actions are runs of the tmux client through tmux(), which names the socket in
 * the object's own folder. Since the program draws in its own time, the waiting methods poll fresh
 * captures until one fits or their time is up. The process id taken at the start serves ending()
 * when tmux cannot say how the program ended.
 */
#include "tests/server/server_on_screen.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/check.h"
#include "platform/text.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;

// The emulator reads its keys and draws as UTF-8 whatever the locale of the tests.
std::vector<std::string> environment() {
    std::vector<std::string> variables = {"LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    for (const char* name : {"PATH", "HOME", "TMPDIR"}) {
        if (const char* value = std::getenv(name)) variables.push_back(str(name, "=", value));
    }
    return variables;
}

// An escape, 27, gives "1b". The bytes are taken as unsigned, since a negative char would index
// before the digits.
std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

// The condition runs at least once, however short the patience. Callers let it store what it saw,
// so the last look is there for their message.
template <typename Done>
bool poll_until(Done done, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace

bool Screen::contains(std::string_view text) const {
    for (const std::string& row : rows) {
        if (row.find(text) != row.npos) return true;
    }
    return false;
}

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    out << "\n┌ cursor at column " << screen.cursor_column << ", row " << screen.cursor_row << "\n";
    for (const std::string& row : screen.rows) out << "│" << row << "\n";
    return out << "└\n";
}

// folder_ is declared before socket_, so its path exists when the socket's is built from it. The
// arguments count only when no command is given.
ServerOnScreen::ServerOnScreen(std::vector<std::string> arguments, Window window, std::vector<std::string> command)
    : socket_(folder_.path() + "/tmux") {
    if (command.empty()) {
        command = std::move(arguments);
        command.insert(command.begin(), ORVANE_SERVER);
    }
    // No file of settings, so that a person's own cannot change what the tests see; a window without a status row, of
    // the size that it is given; and a program that has ended stays in it, to be asked how it ended.
    std::vector<std::string> start = {"-f", "/dev/null",         "new-session", "-d",
                                      "-x", str(window.columns), "-y",          str(window.rows)};
    for (const std::string& variable : environment()) start.insert(start.end(), {"-e", variable});
    // Ends tmux's own options, so that "--world" and the like go to the program.
    start.push_back("--");
    start.insert(start.end(), command.begin(), command.end());
    // A lone ";" parts the commands of one tmux call. The size is given again last, once the
    // status row is off.
    start.insert(start.end(), {";",
                               "set",
                               "-g",
                               "status",
                               "off",
                               ";",
                               "set",
                               "-g",
                               "remain-on-exit",
                               "on",
                               ";",
                               "set",
                               "-g",
                               "window-size",
                               "manual",
                               ";",
                               "resize-window",
                               "-x",
                               str(window.columns),
                               "-y",
                               str(window.rows)});
    tmux(start);
    // Under a shell or a wrapper this is that process, not the server's.
    process_ = std::atoi(tmux({"display-message", "-p", "#{pane_pid}"}).c_str());
}

// Runs before the members go, so the socket is still there to reach the tmux server by.
ServerOnScreen::~ServerOnScreen() {
    tmux({"kill-server"});
}

std::string ServerOnScreen::tmux(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"tmux", "-S", socket_});
    std::vector<char*> argv;
    // argv points into these strings, so they must stay unchanged until the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment();
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out[2];
    check(pipe2(out, O_CLOEXEC) == 0, "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    check(posix_spawnp(&id, "tmux", &actions, nullptr, argv.data(), envp.data()) == 0, "cannot run tmux");
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char piece[4096];
    // Read before waiting: a client with more to say than the pipe holds would block, and
    // waitpid() with it. 0 is the end of the output; a negative result, as from an interrupted
    // read, adds nothing and is tried again.
    for (ssize_t got; (got = read(out[0], piece, sizeof piece)) != 0;) {
        if (got > 0) text.append(piece, got);
    }
    ::close(out[0]);
    waitpid(id, nullptr, 0);
    return text;
}

void ServerOnScreen::type(std::string_view keys) {
    // Each byte as it stands, not as a key name that the emulator would translate for the program's modes.
    constexpr std::size_t in_one_command = 1000;
    // 2500 bytes go as commands of 1000, 1000 and 500. A cut may fall inside a character, whose
    // bytes still go in order.
    for (std::size_t at = 0; at < keys.size(); at += in_one_command) {
        std::vector<std::string> command = {"send-keys", "-H"};
        for (const unsigned char byte : keys.substr(at, in_one_command))
            command.push_back(hex({reinterpret_cast<const char*>(&byte), 1}));
        tmux(command);
    }
}

void ServerOnScreen::paste(std::string_view text) {
    const std::string file = folder_.path() + "/pasted";
    // The stream is a temporary that closes at the end of this statement, so the file is written
    // out before tmux loads it.
    std::ofstream(file, std::ios::binary) << text;
    tmux({"load-buffer", "-b", "pasted", file, ";", "paste-buffer", "-p", "-d", "-b", "pasted"});
}

void ServerOnScreen::resize(Window window) {
    tmux({"resize-window", "-x", str(window.columns), "-y", str(window.rows)});
}

Screen ServerOnScreen::screen() const {
    // One command, so that the rows and the cursor are of the same moment.
    const std::string text = tmux({"display-message", "-p", "#{cursor_x} #{cursor_y}", ";", "capture-pane", "-p"});
    Screen screen;
    // The first line is the cursor, as in "14 0". When tmux gives nothing, npos + 1 wraps to 0, so
    // substr() stays in range and the cursor keeps 0, 0.
    const std::size_t first_break = text.find('\n');
    std::sscanf(text.c_str(), "%d %d", &screen.cursor_column, &screen.cursor_row);
    // Empty rows are kept here so that rows count from the window's top as cursor_row does. Those
    // at the end then go, so the cursor may stand below the last row listed.
    for (std::string_view row : split(std::string_view(text).substr(first_break + 1), '\n', EmptyPieces::keep)) {
        screen.rows.emplace_back(row);
    }
    while (!screen.rows.empty() && screen.rows.back().empty()) screen.rows.pop_back();
    return screen;
}

std::string ServerOnScreen::history() const {
    // -J joins the rows that the terminal wrapped, so a long text is found whole in a narrow
    // window.
    return tmux({"capture-pane", "-p", "-J", "-S", "-"});
}

testing::AssertionResult ServerOnScreen::becomes(const Screen& expected, std::chrono::milliseconds patience) const {
    Screen seen;
    if (poll_until([&] { return (seen = screen()) == expected; }, patience)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the screen shows" << seen << "instead of" << expected;
}

testing::AssertionResult ServerOnScreen::shows(std::string_view text, int times) const {
    // Counts over the whole history, so a text that showed earlier counts too: to wait for its
    // repeat, ask for 2. More than asked for also passes.
    const auto count = [&] {
        std::string seen = history();
        while (!seen.empty() && std::isspace(static_cast<unsigned char>(seen.back()))) seen.pop_back();
        int found = 0;
        for (std::size_t at = seen.find(text); at != seen.npos; at = seen.find(text, at + text.size())) ++found;
        return found;
    };
    if (poll_until([&] { return count() >= times; }, 60s)) return testing::AssertionSuccess();
    std::string seen = history();
    while (!seen.empty() && std::isspace(static_cast<unsigned char>(seen.back()))) seen.pop_back();
    return testing::AssertionFailure() << "the terminal never showed \"" << text << "\" " << times
                                       << " times; it ends\n"
                                       << seen.substr(seen.size() - std::min<std::size_t>(seen.size(), 2000));
}

testing::AssertionResult ServerOnScreen::clear() {
    if (!poll_until([&] { return screen().contains(">"); }, 60s)) {
        return testing::AssertionFailure() << "no prompt in" << screen();
    }
    type("\x0c");
    Screen seen;
    // Ctrl-L takes effect some time after type() returns, hence the second wait.
    if (poll_until([&] { return (seen = screen()).rows.size() == 1 && seen.cursor_row == 0; }, 10s)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "Ctrl-L leaves" << seen;
}

// The emulator knows how the program ended once it has waited for it, which may be a while after the program closed
// the terminal, and now and then not at all: the process's own record then says it.
std::optional<int> ServerOnScreen::ending() const {
    const std::string how = tmux({"display-message", "-p", "#{pane_dead_status} #{pane_dead_signal}"});
    // An exit with 3 gives "3 \n", a kill by signal 9 gives " 9\n" and so -9, and " \n" means that
    // tmux has no ending to tell.
    if (how != " \n" && !how.empty()) return how.starts_with(' ') ? -std::atoi(how.c_str()) : std::atoi(how.c_str());
    std::ifstream record(str("/proc/", process_, "/stat"));
    std::string fields((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    // The name stands in brackets and may hold blanks or brackets itself, so the last ")" is the
    // one to go by. For an empty record npos + 2 wraps to 1 and min() makes it 0; the state is
    // then empty and the answer nullopt.
    std::istringstream after_name(fields.substr(std::min(fields.rfind(')') + 2, fields.size())));
    std::string state, field;
    after_name >> state;
    // Z is a process that has ended but has not been waited for.
    if (state != "Z") return std::nullopt;
    // The state was field 3, so the count goes on from 4, and the 52nd is what stays in field.
    for (int index = 4; index <= 52; ++index) after_name >> field;  // the status as waitpid() would give it
    const int status = std::atoi(field.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool ServerOnScreen::has_ended() const {
    return ending().has_value();
}

int ServerOnScreen::exit_code() const {
    std::optional<int> code;
    // -1000 means still running after the minute; it is neither an exit code, 0 to 255, nor a
    // signal's number negated.
    return poll_until([&] { return (code = ending()).has_value(); }, 60s) ? *code : -1000;
}

void ServerOnScreen::close() {
    tmux({"kill-pane"});
}

}  // namespace orvane::test
