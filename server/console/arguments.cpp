/*
 * Cuts a console line into words at once, then hands them out one by one as checked values. Most
 * readers test the word at next_ and step past it only once it is accepted, so expected() can
 * still quote the word it refuses. At the line's end peek() gives an empty text, which the number
 * parsers refuse, and the error then says "nothing". Each successful read consumes its words, so
 * callers must read in the order of the usage.
 */
#include "server/console/arguments.h"

#include <algorithm>
#include <limits>

#include "engine/core/areas.h"
#include "engine/core/json.h"
#include "platform/text.h"
#include "server/console/layout.h"

namespace orvane::server {
namespace {

constexpr std::int64_t max_box_volume = 8'000'000;

// A word in quotes may hold blanks up to its closing quote.
std::size_t word_length(std::string_view text) {
    std::size_t end = 0;
    if (text.starts_with('"')) {
        // A backslash takes the next character with it, so an escaped quote does not close the
        // word. A backslash at the very end carries `end` one past the text, which min() below
        // brings back.
        for (end = 1; end < text.size() && text[end] != '"';) end += text[end] == '\\' ? 2 : 1;
    }
    return std::min(text.find_first_of(blanks, end), text.size());
}

std::string unquote(std::string_view word) {
    if (!word.starts_with('"')) return std::string(word);
    std::optional<std::string> text = engine::from_json(word, engine::StrayBytes::replace).text();
    if (!text) throw UsageError(str("expected a JSON string with its closing quote, got ", quote(word)));
    return std::move(*text);
}

}  // namespace

// Throws UsageError for a word in quotes that does not read as a JSON string, wherever it stands
// in the line.
Arguments::Arguments(std::string_view line) {
    for (std::size_t start; (start = line.find_first_not_of(blanks)) != line.npos;) {
        const std::string_view text = line.substr(start, word_length(line.substr(start)));
        words_.push_back(unquote(text));
        line.remove_prefix(start + text.size());
    }
}

std::string Arguments::word(std::string_view what) {
    if (empty()) expected(what);
    return words_[next_++];
}

std::size_t Arguments::one_of(const std::vector<std::string_view>& choices) {
    const auto found = std::ranges::find(choices, peek());
    if (found == choices.end()) {
        std::string description = "one of";
        for (const std::string_view choice : choices) description += str(' ', choice);
        expected(description);
    }
    ++next_;
    return found - choices.begin();
}

double Arguments::number(std::string_view what, double least, double most) {
    const std::optional<double> value = parse_number(peek());
    if (!value || *value < least || *value > most) expected(str(what, " (a number from ", least, " to ", most, ")"));
    ++next_;
    return *value;
}

int Arguments::integer(std::string_view what, int least, int most) {
    const std::optional<int> value = parse_int(peek());
    if (!value || *value < least || *value > most) {
        expected(str(what, " (a whole number from ", least, " to ", most, ")"));
    }
    ++next_;
    return *value;
}

int Arguments::count() {
    return integer("COUNT", 1, std::numeric_limits<int>::max());
}

Vec3 Arguments::position() {
    const std::optional<Vec3> pos = parse_position(peek());
    if (!pos) expected("POS (x,y,z)");
    if (!in_world(*pos)) expected(str("POS within the world, which ends at ±", world_limit));
    ++next_;
    return *pos;
}

Area Arguments::box() {
    const NodePos a = node(), b = node();
    const Area area = engine::area_between(a, b);
    // Both corners are already consumed, so this throws directly; expected() would quote the word
    // after them.
    if (area.volume() > max_box_volume) {
        throw UsageError(str("expected a box of at most ", max_box_volume, " nodes, got one of ", area.volume()));
    }
    return area;
}

NodePos Arguments::face() {
    // Must keep the order of the choices given to one_of(): "-y" has index 3 and gives {0, -1, 0}.
    constexpr NodePos directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    return empty() ? NodePos{0, 1, 0} : directions[one_of({"+x", "-x", "+y", "-y", "+z", "-z"})];
}

std::uint64_t Arguments::serial() {
    constexpr std::string_view description = "#ID (an object's number, such as #7)";
    // parse_int would stop at the range of an int, while an ID may need all 64 bits. "#" alone is
    // refused, as no digits follow it.
    const auto value = at_object() ? parse_whole<std::uint64_t>(peek().substr(1)) : std::nullopt;
    if (!value) expected(description);
    ++next_;
    return *value;
}

void Arguments::expected(std::string_view description) const {
    throw UsageError(str("expected ", description, ", got ", empty() ? "nothing" : quote(peek())));
}

}  // namespace orvane::server
