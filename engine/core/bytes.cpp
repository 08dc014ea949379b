/*
 * Turns vectors, item stacks and inventories into bytes and back. Writer and reader go through the
 * same fields in the same order with nothing between to mark them, so a change on one side needs
 * its match on the other.
 */
#include "engine/core/bytes.h"

#include <cmath>
#include <limits>

namespace orvane::engine {

void ByteWriter::vec3(Vec3 vector) {
    f64(vector.x);
    f64(vector.y);
    f64(vector.z);
}

void ByteWriter::stack(const ItemStack& stack) {
    // The count doubles as the mark of an empty stack: a lone 0, after which the reader expects no
    // name, wear or metadata.
    if (stack.empty()) return integer(0);
    integer(stack.count);
    text(stack.name);
    integer(stack.wear);
    text(stack.metadata);
}

void ByteWriter::lists(const ItemLists& lists) {
    count(lists.size());
    for (const auto& [name, slots] : lists) {
        text(name);
        count(slots.size());
        for (const ItemStack& slot : slots) stack(slot);
    }
}

double ByteReader::f64() {
    const double value = std::bit_cast<double>(u64());
    require(std::isfinite(value), "a number is not finite");
    return value;
}

std::uint64_t ByteReader::count() {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        require(shift < 64, "a number is too long");
        const std::uint64_t byte = u8();
        // Seven bits a byte, lowest first: 0xac 0x02 gives 44 | 2 << 7 = 300.
        value |= (byte & 0x7f) << shift;
        if (byte < 0x80) return value;
    }
}

int ByteReader::integer() {
    const std::uint64_t folded = count();
    require(folded <= std::numeric_limits<std::uint32_t>::max(), "a number is too large");
    // The lowest bit holds the sign, so 4 gives 2 ^ 0 = 2, and 3 gives 1 ^ -1 = -2.
    return static_cast<int>(folded >> 1) ^ -static_cast<int>(folded & 1);
}

std::size_t ByteReader::length() {
    const std::uint64_t value = count();
    require(value <= rest_.size(), "it ends too early");
    return value;
}

Vec3 ByteReader::vec3() {
    // Braces make the reads run from left to right; as arguments in parentheses their order would
    // be open.
    return {f64(), f64(), f64()};
}

ItemStack ByteReader::stack() {
    ItemStack stack;
    stack.count = integer();
    if (stack.count == 0) return stack;
    stack.name = text();
    stack.wear = integer();
    stack.metadata = text();
    require(!stack.empty(), "a stack has no items");
    return stack;
}

ItemLists ByteReader::lists() {
    ItemLists lists;
    for (std::size_t remaining = length(); remaining > 0; --remaining) {
        std::vector<ItemStack>& slots = lists[std::string(text())];
        slots.resize(length());
        for (ItemStack& slot : slots) slot = stack();
    }
    return lists;
}

}  // namespace orvane::engine
