#pragma once

#include <string_view>

#include "platform/host.h"

namespace orvane::engine {

// Where everything goes that a server would send to its clients or write to its terminal.
class Output {
public:
    virtual ~Output() = default;

    virtual void chat(std::string_view to, std::string_view text) = 0;
    virtual void form(std::string_view to, std::string_view name, std::string_view text) = 0;
    virtual void log(LogLevel, std::string_view text) = 0;
    virtual void print(std::string_view text) = 0;
    virtual void sound(std::string_view name, Vec3 pos) = 0;
    virtual void particles(std::string_view texture, int amount) = 0;
    virtual void died(std::string_view player) = 0;
};

}  // namespace orvane::engine
