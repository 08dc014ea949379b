/*
 * Turns numbers into text, and text into pieces and numbers. parse_int builds on parse_number,
 * which builds on trim, so both parsers ignore surrounding blanks. Nothing here keeps state, and
 * split and trim return views into the caller's text, which must outlive them.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvane {

void append(std::string& text, double number) {
    constexpr int significant_digits = 14;
    std::array<char, 32> digits;
    // Adding 0.0 turns -0.0 into 0.0, so the text reads "0" and not "-0".
    const double without_negative_zero = number + 0.0;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), without_negative_zero,
                                       std::chars_format::general, significant_digits);
    text.append(digits.data(), written.ptr);
}

std::vector<std::string_view> split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // Runs once more with begin at the end, so "a," split at ',' gives "a" and, with keep, a last
    // empty piece.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin || empty == EmptyPieces::keep) pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<double> parse_number(std::string_view text) {
    text = trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars accepts "inf" and "nan" and stops without an error at the 'x' of "5x", so both
    // need a check of their own.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> parse_int(std::string_view text) {
    const auto number = parse_number(text);
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

}  // namespace orvane
