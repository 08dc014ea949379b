#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/value.h"
#include "server/console/arguments.h"
#include "server/console/session.h"

namespace orvane::server {

using Fields = Value::Record;

// A reply for a person, in whole lines.
using Show = std::string (*)(const Value& reply);

struct Command {
    // The name and its arguments. A line with more words is refused, unless the last one repeats: "KEY…".
    std::string_view usage;
    std::string_view summary;

    // Reads and checks every argument before it changes anything, and throws if one is wrong.
    Fields (*run)(Session&, Arguments&);

    Show show = nullptr;  // without one the reply reads "ok"

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

std::span<const Command> player_commands();
std::span<const Command> operator_commands();
std::span<const Command> query_commands();

}  // namespace orvane::server
