/*
 * Runs the server as a child with pipes for its input, output and errors. A test sends text, reads
 * lines as they come and ends with finish(), which closes the input and collects what is left to
 * read. id_ is 0 once the child has been waited for, and the destructor goes by that.
 */
#include "tests/server/server_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "platform/check.h"

namespace orvane::test {
namespace {

// Leaves null behind, so the destructor passes over a file closed earlier.
void close_file(std::FILE*& file) {
    if (file) std::fclose(std::exchange(file, nullptr));
}

// The result includes the last byte. EOF equals no byte, so giving it reads to the end; a null
// file gives an empty text.
std::string read_up_to(std::FILE* file, int last) {
    std::string text;
    for (int byte = 0; file && (byte = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(byte);
        if (byte == last) break;
    }
    return text;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ORVANE_SERVER);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int in[2], out[2], err[2];
    for (int* ends : {in, out, err}) check(pipe2(ends, O_CLOEXEC) == 0, "cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    check(posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ) == 0, "cannot start the server");
    posix_spawn_file_actions_destroy(&actions);

    // Were the write ends left open here, reading the output would never come to an end.
    for (const int end : {in[0], out[1], err[1]}) close(end);
    input_ = fdopen(in[1], "w");
    output_ = fdopen(out[0], "r");
    errors_ = fdopen(err[0], "r");
}

ServerProcess::~ServerProcess() {
    // kill() with 0 would signal the tests' own process group, hence the check.
    if (id_ != 0) {
        signal(SIGKILL);
        await_exit();
    }
    for (std::FILE* file : {input_, output_, errors_}) close_file(file);
}

void ServerProcess::send(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), input_);
    std::fflush(input_);
}

void ServerProcess::signal(int number) {
    kill(id_, number);
}

void ServerProcess::close_output() {
    close_file(output_);
}

std::string ServerProcess::read_until(std::string_view text) {
    for (;;) {
        const std::string line = read_up_to(output_, '\n');
        // A blank line is "\n", so an empty text means that the output has ended.
        if (line.empty() || line.find(text) != line.npos) return line;
    }
}

ServerProcess::Ending ServerProcess::finish() {
    close_file(input_);
    return await_exit();
}

ServerProcess::Ending ServerProcess::await_exit() {
    // Read before waiting, since a server blocked on a full pipe does not exit.
    Ending ending{.output = read_up_to(output_, EOF), .errors = read_up_to(errors_, EOF)};
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    ending.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return ending;
}

}  // namespace orvane::test
