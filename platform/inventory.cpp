/*
 * Implements the inventory handle on top of the host's Inventories, to which slots(), set_size()
 * and set_stack() forward. Adding, searching and removing are built from these calls. Operations
 * that match items first pass the wanted stack through the registry's normalize(), so that its
 * name and count are in the registry's form. Without a host, reads give empty results and writes
 * do nothing.
 */
#include "platform/inventory.h"

#include <algorithm>

#include "platform/host.h"

namespace orvane {
namespace {

// An overfull slot counts as no room: 120 items with a maximum of 99 give 0, not -21, which would
// eat into the room that room_for_item() sums from other slots.
int room_in(const ItemStack& slot, const ItemStack& stack, int stack_max) {
    if (slot.empty()) return stack_max;
    return slot.stacks_with(stack) ? std::max(stack_max - slot.count, 0) : 0;
}

}  // namespace

std::span<const ItemStack> Inventory::slots(std::string_view list) const {
    return host_ ? host_->inventories().slots(location_, list) : std::span<const ItemStack>();
}

int Inventory::size(std::string_view list) const {
    return static_cast<int>(slots(list).size());
}

void Inventory::set_size(std::string_view list, int slots) const {
    if (host_) host_->inventories().set_size(location_, list, slots);
}

ItemStack Inventory::stack(std::string_view list, int slot) const {
    const auto stacks = slots(list);
    // The result is a copy, so it stays valid when the inventory changes.
    return slot >= 0 && slot < std::ssize(stacks) ? stacks[slot] : ItemStack();
}

void Inventory::set_stack(std::string_view list, int slot, ItemStack stack) const {
    if (host_) host_->inventories().set_stack(location_, list, slot, std::move(stack));
}

bool Inventory::is_empty(std::string_view list) const {
    return std::ranges::all_of(slots(list), &ItemStack::empty);
}

ItemStack Inventory::add_item(std::string_view list, ItemStack stack) const {
    if (!host_) return stack;
    stack = host_->registry().normalize(std::move(stack));
    const int stack_max = host_->registry().stack_max(stack.name);
    // The first pass tops up occupied slots, the second fills empty ones. With a maximum of 99,
    // adding 50 to a slot of 80 and an empty slot puts 19 in the first and 31 in the second.
    for (const bool into_empty_slots : {false, true}) {
        for (int slot = 0; slot < size(list) && !stack.empty(); ++slot) {
            const ItemStack& present = slots(list)[slot];
            if (present.empty() != into_empty_slots) continue;
            ItemStack added = stack.take(room_in(present, stack, stack_max));
            if (added.empty()) continue;
            // The old count must be read before set_stack(), which ends the validity of the slots
            // that `present` refers to.
            added.count += present.count;
            set_stack(list, slot, std::move(added));
        }
    }
    return stack;
}

bool Inventory::room_for_item(std::string_view list, const ItemStack& stack) const {
    if (!host_) return stack.empty();
    const ItemStack wanted = host_->registry().normalize(stack);
    const int stack_max = host_->registry().stack_max(wanted.name);
    int room = 0;
    for (const ItemStack& slot : slots(list)) room += room_in(slot, wanted, stack_max);
    return room >= wanted.count;
}

bool Inventory::contains_item(std::string_view list, const ItemStack& stack) const {
    if (!host_) return stack.empty();
    const ItemStack wanted = host_->registry().normalize(stack);
    int held = 0;
    // Counts add up over slots, so two stacks of 60 satisfy a request for 100.
    for (const ItemStack& slot : slots(list)) held += slot.name == wanted.name ? slot.count : 0;
    return held >= wanted.count;
}

ItemStack Inventory::remove_item(std::string_view list, const ItemStack& stack) const {
    if (!host_) return {};
    const ItemStack wanted = host_->registry().normalize(stack);
    ItemStack removed;
    for (int slot = size(list) - 1; slot >= 0 && removed.count < wanted.count; --slot) {
        ItemStack present = slots(list)[slot];
        if (present.name != wanted.name) continue;
        const int removed_before = removed.count;
        // Each take replaces `removed`, so the running count is carried over by hand, while the
        // other fields come from the last slot touched. Wanting 10 from slots of 6 and 7 takes 7,
        // then 3, and leaves 3 in the first.
        removed = present.take(wanted.count - removed_before);
        removed.count += removed_before;
        set_stack(list, slot, std::move(present));
    }
    return removed;
}

}  // namespace orvane
