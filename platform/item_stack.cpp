#include "platform/item_stack.h"

#include <algorithm>

#include "platform/text.h"

namespace orvane {
namespace {

constexpr int max_count = 65535;

std::string_view take_word(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

}  // namespace

ItemStack::ItemStack(std::string_view item_string) {
    name = take_word(item_string);
    count = std::min(parse_int(take_word(item_string)).value_or(1), max_count);
    wear = std::clamp(parse_int(take_word(item_string)).value_or(0), 0, max_wear);
    metadata = item_string;
    if (empty()) *this = {};
}

ItemStack ItemStack::take(int wanted) {
    if (empty() || wanted <= 0) return {};
    ItemStack taken = *this;
    taken.count = std::min(wanted, count);
    count -= taken.count;
    if (count == 0) *this = {};
    return taken;
}

std::string ItemStack::to_string() const {
    if (empty()) return {};
    const bool has_metadata = !metadata.empty();
    const bool has_wear = has_metadata || wear != 0;
    std::string text = name;
    if (has_wear || count != 1) text += str(" ", count);
    if (has_wear) text += str(" ", wear);
    if (has_metadata) text += str(" ", metadata);
    return text;
}

}  // namespace orvane
