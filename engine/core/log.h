#pragma once

#include <string_view>

#include "engine/output.h"

namespace orvane::engine {

// Passes on the lines up to a level of detail, with line breaks and control characters other than tab escaped.
class Log {
public:
    Log(Output& output, LogLevel most_detailed) : output_(output), most_detailed_(most_detailed) {}

    bool shows(LogLevel level) const { return level <= most_detailed_; }
    void write(LogLevel, std::string_view text);
    void error(std::string_view text) { write(LogLevel::error, text); }

private:
    Output& output_;
    LogLevel most_detailed_;
};

}  // namespace orvane::engine
