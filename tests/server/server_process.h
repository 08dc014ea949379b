#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// The real server program, with pipes for its three streams.
class ServerProcess {
public:
    struct Ending {
        int exit_code;       // minus the signal's number if one killed it
        std::string output;  // what had not been read
        std::string errors;
    };

    explicit ServerProcess(std::vector<std::string> arguments);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    void send(std::string_view text);
    void signal(int number);
    void close_output();

    // Reads up to the first line that holds `text`, and returns that line; empty if the output ends first.
    std::string read_until(std::string_view text);

    // Ends the input and waits for the exit.
    Ending finish();

    // The same with the input left open.
    Ending await_exit();

    pid_t id() const { return id_; }  // 0 once it has exited

private:
    pid_t id_ = 0;
    std::FILE *input_, *output_, *errors_;
};

}  // namespace orvane::test
