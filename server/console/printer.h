#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/output.h"
#include "server/console/console.h"

namespace orvane::server {

// Writes the engine's events and the console's replies.
class Printer : public engine::Output {
public:
    using Sink = std::function<void(std::string_view lines)>;

    virtual void ready() = 0;
    virtual void reply(const Reply&) = 0;
};

// One JSON object to a line.
std::unique_ptr<Printer> make_json_printer(Printer::Sink);

// For a person. Sounds and particles show only when `verbose`.
std::unique_ptr<Printer> make_text_printer(Printer::Sink, bool verbose);

inline constexpr std::string_view log_level_names[] = {"error", "action", "info", "verbose"};  // by LogLevel

}  // namespace orvane::server
