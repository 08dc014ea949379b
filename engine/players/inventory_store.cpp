/*
 * Resolves an inventory location to its named item lists and reads or changes the stacks there.
 * Node lists live in the map, while players and detached inventories have name-keyed tables of
 * their own. Reads go through lists() and writes through lists_to_change(), which reaches the same
 * storage. Whatever changes a player's craft grid here ends by recomputing the preview from it, so
 * the two stay in step.
 */
#include "engine/players/inventory_store.h"

#include <algorithm>
#include <utility>

#include "engine/core/by_name.h"
#include "engine/map/voxel_map.h"

namespace orvane::engine {
namespace {

using Kind = InventoryLocation::Kind;

constexpr int main_slots = 32;

// Only ever enlarges: a stored list of 40 slots stays at 40 when 32 are asked for, so no stored
// stack is cut off.
void grow(std::vector<ItemStack>& list, std::size_t slots) {
    list.resize(std::max(list.size(), slots));
}

}  // namespace

std::span<const ItemStack> InventoryStore::slots(const InventoryLocation& location, std::string_view list) const {
    const ItemLists* all = lists(location);
    const auto* stacks = all ? find_in(*all, list) : nullptr;
    return stacks ? *stacks : std::span<const ItemStack>();
}

// Creates the list if it is missing. Shrinking drops the stacks beyond the new end, and a negative
// size counts as 0.
void InventoryStore::set_size(const InventoryLocation& location, std::string_view list, int slots) {
    ItemLists* all = lists_to_change(location);
    if (!all) return;
    (*all)[std::string(list)].resize(std::max(slots, 0));
    // The preview depends on the craft grid alone, so "main" can skip this. A write to the preview
    // list itself is overwritten at once by the recomputed result.
    if (location.kind == Kind::player && list != "main") update_preview(*all);
}

void InventoryStore::set_stack(const InventoryLocation& location, std::string_view list, int slot, ItemStack stack) {
    // A missing inventory or list reads as size 0, so this test turns it away too, and the
    // dereference and find() below need no checks of their own.
    if (slot < 0 || slot >= std::ssize(slots(location, list))) return;
    ItemLists& all = *lists_to_change(location);
    all.find(list)->second[slot] = registry_.normalize(std::move(stack));
    if (location.kind == Kind::player && list != "main") update_preview(all);
}

Inventory InventoryStore::create_detached(std::string_view name, InventoryRules rules) {
    Inventory inventory(host_, InventoryLocation::detached(name));
    // Using a name again replaces the earlier entry, its lists as well as its rules. The mod
    // running now becomes the owner of the rules.
    detached_[std::string(name)] = {.rules = share(guard_.current_mod(), std::move(rules))};
    return inventory;
}

void InventoryStore::remove_detached(std::string_view name) {
    if (const auto found = detached_.find(name); found != detached_.end()) detached_.erase(found);
}

const ItemLists* InventoryStore::lists(const InventoryLocation& location) const {
    if (location.kind == Kind::node) return map_.lists(location.pos);
    if (location.kind == Kind::player) return find_in(players_, location.name);
    const Detached* detached = find_in(detached_, location.name);
    return detached ? &detached->lists : nullptr;
}

const ItemStack* InventoryStore::slot(const SlotAddress& address) const {
    const auto stacks = slots(address.inventory, address.list);
    return address.index >= 0 && address.index < std::ssize(stacks) ? &stacks[address.index] : nullptr;
}

void InventoryStore::add_player(std::string_view name, ItemLists stored) {
    for (auto& [list, stacks] : stored) {
        for (ItemStack& stack : stacks) stack = registry_.normalize(std::move(stack));
    }
    grow(stored["main"], main_slots);
    grow(stored["craft"], craft_width * craft_width);
    update_preview(stored);
    players_[std::string(name)] = std::move(stored);
}

void InventoryStore::remove_player(std::string_view name) {
    players_.erase(std::string(name));
}

ItemStack InventoryStore::craft(const Player& player) {
    ItemLists* all = find_in(players_, player.player_name());
    if (!all) return {};
    const Inventory inventory = player.inventory();
    const ItemStack result = registry_.recipes().craft((*all)["craft"]);
    if (result.empty() || !inventory.room_for_item("main", result)) return {};

    // Ingredients go only after the recipe has matched and the room was tested, so a refusal
    // leaves the grid untouched. The preview then shows what the remaining items make.
    for (ItemStack& ingredient : (*all)["craft"]) ingredient.take();
    update_preview(*all);
    inventory.add_item("main", result);
    return result;
}

InventoryStore::SharedRules InventoryStore::share(ModName mod, InventoryRules rules) {
    return std::make_shared<const Owned<InventoryRules>>(mod, std::move(rules));
}

ItemLists* InventoryStore::lists_to_change(const InventoryLocation& location) {
    if (location.kind == Kind::node) return map_.lists_to_change(location.pos);
    // The const comes only from sharing the lookup with lists(); the tables are members that this
    // non-const method may change.
    return const_cast<ItemLists*>(lists(location));
}

InventoryStore::SharedRules InventoryStore::rules(const InventoryLocation& location) const {
    // An empty rule set without an owner, which differs from null: null means that the rules are
    // not known.
    if (location.kind == Kind::player) return share({}, {});
    if (location.kind == Kind::detached) {
        const Detached* detached = find_in(detached_, location.name);
        return detached ? detached->rules : nullptr;
    }
    const ContentId id = map_.content(location.pos);
    const NodeDef* node = registry_.node_def(id);
    return node ? share(registry_.node_owner(id), node->inventory_rules) : nullptr;
}

void InventoryStore::update_preview(ItemLists& all) const {
    // Replaces the whole list with exactly one stack, whatever size it had before.
    all[std::string(preview_list)] = {registry_.recipes().craft(all["craft"])};
}

}  // namespace orvane::engine
