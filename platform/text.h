#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The pieces of str(). A type joins in by overloading append() in its own namespace.
inline void append(std::string& text, std::string_view piece) {
    text += piece;
}

// The shortest decimal form with at most 14 significant digits: 4, 4.85, 25.2.
void append(std::string& text, double number);

template <std::integral Integer>
void append(std::string& text, Integer value) {
    if constexpr (std::same_as<Integer, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::same_as<Integer, char>) {
        text += value;
    } else {
        text += std::to_string(value);
    }
}

// Joins texts, numbers and positions: str(name, " digs at ", pos).
template <typename... Pieces>
std::string str(const Pieces&... pieces) {
    std::string text;
    (append(text, pieces), ...);
    return text;
}

enum class EmptyPieces { drop, keep };

// The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::drop);

std::string_view trim(std::string_view text);

// The whole text, surrounding blanks apart, as a finite decimal number.
std::optional<double> parse_number(std::string_view text);

// The same for a number that is whole and fits an int.
std::optional<int> parse_int(std::string_view text);

// Decimal digits alone, after a '-' for a signed type, and exact also where a double is not.
template <std::integral Integer>
std::optional<Integer> parse_whole(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace orvane
