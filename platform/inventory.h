#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/item_stack.h"
#include "platform/space.h"

namespace orvane {

class Host;
class Player;

struct InventoryLocation {
    enum class Kind { player, node, detached };

    Kind kind = Kind::detached;
    std::string name;  // of the player or the detached inventory
    NodePos pos;       // of the node

    static InventoryLocation player(std::string_view name) { return {Kind::player, std::string(name), {}}; }
    static InventoryLocation node(NodePos pos) { return {Kind::node, {}, pos}; }
    static InventoryLocation detached(std::string_view name) { return {Kind::detached, std::string(name), {}}; }
    bool operator==(const InventoryLocation&) const = default;
};

// A handle to the item lists of a player, a node or a detached inventory. Slots count from 0.
// A list or slot that does not exist reads as empty and takes nothing. No rule is asked and nobody is notified.
class Inventory {
public:
    Inventory() = default;
    Inventory(Host& host, InventoryLocation location) : host_(&host), location_(std::move(location)) {}

    const InventoryLocation& location() const { return location_; }

    int size(std::string_view list) const;
    void set_size(std::string_view list, int slots) const;
    ItemStack stack(std::string_view list, int slot) const;
    void set_stack(std::string_view list, int slot, ItemStack stack) const;
    bool is_empty(std::string_view list) const;

    // Tops up stacks of the same item, then fills empty slots. Returns what did not fit.
    ItemStack add_item(std::string_view list, ItemStack stack) const;
    bool room_for_item(std::string_view list, const ItemStack& stack) const;

    // These two go by name and count, whatever the wear and metadata. Removal works from the last slot backwards.
    bool contains_item(std::string_view list, const ItemStack& stack) const;
    ItemStack remove_item(std::string_view list, const ItemStack& stack) const;

private:
    std::span<const ItemStack> slots(std::string_view list) const;

    Host* host_ = nullptr;
    InventoryLocation location_;
};

// A player moves `count` items from one slot of an inventory to another slot of it.
struct ItemMove {
    Inventory inventory;
    std::string_view from_list;
    int from_slot;
    std::string_view to_list;
    int to_slot;
    int count;
    const Player& player;
};

// A player puts `stack` into a slot from another inventory, or takes it out to one.
struct ItemTransfer {
    Inventory inventory;
    std::string_view list;
    int slot;
    ItemStack stack;
    const Player& player;
};

// What players may do with an inventory. A rule gives the number of items that may pass; without one, all do.
struct InventoryRules {
    static constexpr int endless = -1;  // from allow_take: the player gets the items and the slot keeps them

    std::function<int(const ItemMove&)> allow_move;
    std::function<int(const ItemTransfer&)> allow_put;
    std::function<int(const ItemTransfer&)> allow_take;
    std::function<void(const ItemMove&)> on_move;
    std::function<void(const ItemTransfer&)> on_put;
    std::function<void(const ItemTransfer&)> on_take;
};

// The storage behind Inventory.
class Inventories {
public:
    virtual ~Inventories() = default;

    // A list's slots, valid until the next change to any inventory or node.
    virtual std::span<const ItemStack> slots(const InventoryLocation&, std::string_view list) const = 0;

    // Creates or resizes a list.
    virtual void set_size(const InventoryLocation&, std::string_view list, int slots) = 0;

    // Stores the stack as Registry::normalize() gives it.
    virtual void set_stack(const InventoryLocation&, std::string_view list, int slot, ItemStack) = 0;

    // An inventory that belongs to no player or node and is not saved. It replaces one of the same name.
    virtual Inventory create_detached(std::string_view name, InventoryRules) = 0;
    virtual void remove_detached(std::string_view name) = 0;
};

}  // namespace orvane
