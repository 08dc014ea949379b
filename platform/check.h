#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace orvane {

// A programming error. It ends the callback it is raised in, or start-up while a mod loads.
class CheckFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws CheckFailure with the message and the place in the source.
[[noreturn]] void fail(std::string_view message, std::source_location where = std::source_location::current());

// An assertion that stays on in every build.
inline void check(bool condition, std::string_view message,
                  std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]] {
        fail(message, where);
    }
}

}  // namespace orvane
