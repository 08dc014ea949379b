#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "server/console/printer.h"
#include "server/options.h"
#include "server/terminal.h"

namespace orvane::server {

// The engine with the shipped mods, driven from the terminal.
class Server {
public:
    // Throws std::runtime_error when the world cannot be opened or a mod cannot be loaded.
    explicit Server(const Options&);

    // Serves until `quit`, the end of input, Ctrl-C at an empty prompt or a signal, saves, and says so on standard
    // error. Returns false if the world or the output could not be written.
    bool run();

private:
    void greet();
    void report_unused_options();
    void report_notices();
    void report(std::string_view line);
    void serve();
    std::optional<std::string> next_line();
    bool await_step();
    void schedule_next_step();
    bool shut_down();

    const Options options_;
    Terminal terminal_;
    const bool prompts_;
    std::unique_ptr<Printer> printer_;
    engine::Engine engine_;
    Session session_;
    Terminal::Clock::time_point next_step_;  // in real time
};

}  // namespace orvane::server
