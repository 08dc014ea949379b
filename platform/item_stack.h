#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr int max_wear = 65535;
inline constexpr int max_item_count = 65535;  // in one item string

// Some items of one kind. An item string, "name [count [wear [metadata]]]", converts to one.
struct ItemStack {
    std::string name;
    int count = 0;
    int wear = 0;  // of tools only
    std::string metadata;

    ItemStack() = default;
    ItemStack(std::string_view item_name, int item_count) : name(item_name), count(item_count) {}
    ItemStack(std::string_view item_string);
    ItemStack(const std::string& item_string) : ItemStack(std::string_view(item_string)) {}
    ItemStack(const char* item_string) : ItemStack(std::string_view(item_string)) {}

    bool empty() const { return count <= 0 || name.empty(); }

    bool stacks_with(const ItemStack& other) const {
        return name == other.name && wear == other.wear && metadata == other.metadata;
    }

    // Splits off up to `wanted` items. A stack that is used up loses its name.
    ItemStack take(int wanted = 1);

    // The item string that converts back to this stack.
    std::string to_string() const;

    bool operator==(const ItemStack&) const = default;
};

// An item string read as strictly as ItemStack::to_string() writes one, for text from outside: a count from 1 to
// max_item_count and a wear from 0 to max_wear, each in decimal digits alone, where the converting constructor clamps
// or defaults them. Whatever follows the wear is metadata. Where the text is no item string, `stack` is empty and
// `expected` tells what should have stood there.
struct ItemStringReading {
    ItemStack stack;
    std::string expected;
};
ItemStringReading read_item_string(std::string_view item_string);

// A count or a wear as such an item string holds it: decimal digits alone, such as "05", from `least` to `most`.
std::optional<int> read_item_number(std::string_view text, int least, int most);

}  // namespace orvane
