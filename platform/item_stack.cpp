/*
 * Converts item stacks to and from text holding name, count, wear and metadata in that order,
 * separated by spaces. Both readers consume the text word by word through take_word() and keep the
 * remainder as metadata. The constructor replaces unreadable numbers with defaults, while
 * read_item_string() stops and reports what it expected.
 */
#include "platform/item_stack.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace orvane {
namespace {

std::string_view take_word(std::string_view& text) {
    // The search gives npos for blank text, so the minimum keeps the removal within bounds.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    // Only one space goes with the word, so further leading spaces survive in metadata.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

ItemStack::ItemStack(std::string_view item_string) {
    name = take_word(item_string);
    count = std::min(parse_int(take_word(item_string)).value_or(1), max_item_count);
    wear = std::clamp(parse_int(take_word(item_string)).value_or(0), 0, max_wear);
    metadata = item_string;
    // Clears leftover wear and metadata, so that an empty result equals a default stack.
    if (empty()) *this = {};
}

ItemStringReading read_item_string(std::string_view item_string) {
    ItemStack stack(take_word(item_string), 1);
    if (stack.name.empty()) return {.expected = "a name"};
    if (blank(item_string)) return {.stack = std::move(stack)};

    const std::optional<int> count = read_item_number(take_word(item_string), 1, max_item_count);
    if (!count) return {.expected = str("a count from 1 to ", max_item_count, " after the name")};
    stack.count = *count;
    if (blank(item_string)) return {.stack = std::move(stack)};

    const std::optional<int> wear = read_item_number(take_word(item_string), 0, max_wear);
    if (!wear) return {.expected = str("a wear from 0 to ", max_wear, " after the count")};
    stack.wear = *wear;
    stack.metadata = item_string;
    return {.stack = std::move(stack)};
}

// Unsigned, so that not even "-0" is read.
std::optional<int> read_item_number(std::string_view text, int least, int most) {
    // The std::cmp functions compare signed with unsigned by value, and the cast is lossless
    // because the number is at most `most`.
    const std::optional<unsigned> number = parse_whole<unsigned>(text);
    return number && std::cmp_greater_equal(*number, least) && std::cmp_less_equal(*number, most)
               ? std::optional(static_cast<int>(*number))
               : std::nullopt;
}

ItemStack ItemStack::take(int wanted) {
    if (empty() || wanted <= 0) return {};
    ItemStack taken = *this;
    taken.count = std::min(wanted, count);
    count -= taken.count;
    // `taken` was copied beforehand, so resetting the exhausted stack does not affect it.
    if (count == 0) *this = {};
    return taken;
}

std::string ItemStack::to_string() const {
    if (empty()) return {};
    const bool has_metadata = !metadata.empty();
    // Fields are read by position, so a later one forces those before it: count 1 with wear 500 is
    // written "name 1 500", and metadata alone gives "name 1 0 metadata".
    const bool has_wear = has_metadata || wear != 0;
    std::string text = name;
    if (has_wear || count != 1) text += str(" ", count);
    if (has_wear) text += str(" ", wear);
    if (has_metadata) text += str(" ", metadata);
    return text;
}

}  // namespace orvane
