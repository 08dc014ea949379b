#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/space.h"
#include "platform/text.h"

namespace orvane::server {

inline constexpr std::string_view blanks = " \t";

// A line that does not have the shape which its command asks for.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of a line, read from left to right. A reader that does not find what it expects throws UsageError.
// `what` is the word's name in the command's usage.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::size_t size() const { return words_.size() - next_; }
    std::string_view peek() const { return empty() ? std::string_view() : words_[next_]; }
    bool at_object() const { return peek().starts_with('#'); }
    bool at_position() const { return parse_position(peek()).has_value(); }

    std::string word(std::string_view what);
    std::size_t one_of(const std::vector<std::string_view>& choices);  // its index
    double number(std::string_view what, double least, double most);
    int integer(std::string_view what, int least, int most);
    int count();
    Vec3 position();
    NodePos node() { return to_node(position()); }
    Area box();              // two opposite corners
    NodePos face();          // as a direction; +y when the line has ended
    std::uint64_t serial();  // of "#ID"

    // Refuses the next word.
    [[noreturn]] void expected(std::string_view description) const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace orvane::server
