#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/callback_guard.h"
#include "engine/core/item_lists.h"
#include "engine/items/content_registry.h"
#include "platform/host.h"

namespace orvane::engine {

class VoxelMap;

struct SlotAddress {
    InventoryLocation inventory;
    std::string list;
    int index = 0;

    bool operator==(const SlotAddress&) const = default;
};

// The item lists of connected players and detached inventories, the way to those of nodes, which the map holds, and
// what players do with them all.
class InventoryStore final : public Inventories {
public:
    InventoryStore(Host& host, CallbackGuard& guard, const ContentRegistry& registry, VoxelMap& map)
        : host_(host), guard_(guard), registry_(registry), map_(map) {}

    std::span<const ItemStack> slots(const InventoryLocation&, std::string_view list) const override;
    void set_size(const InventoryLocation&, std::string_view list, int slots) override;
    void set_stack(const InventoryLocation&, std::string_view list, int slot, ItemStack) override;
    Inventory create_detached(std::string_view name, InventoryRules) override;
    void remove_detached(std::string_view name) override;

    // Null where there is no inventory. Valid until the next change to any inventory or node.
    const ItemLists* lists(const InventoryLocation&) const;

    // Null where there is no such slot. Valid as long as lists() is.
    const ItemStack* slot(const SlotAddress&) const;

    // Gives a joining player what was stored for them, and whichever of the usual three lists that lacks.
    void add_player(std::string_view name, ItemLists stored = {});
    void remove_player(std::string_view name);

    // A player's move of `count` items, or of the whole stack, as far as the inventories' rules allow.
    // Returns how many arrived.
    int move(const Player&, const SlotAddress& from, const SlotAddress& to, std::optional<int> count = std::nullopt);

    // Takes the result of the player's craft grid once, into "main". Nothing happens unless all of it fits.
    ItemStack craft(const Player&);

private:
    class Move;

    // Shows what the craft grid makes. It is never a place for items.
    static constexpr std::string_view preview_list = "craftpreview";

    // Shared, since a rule may remove its own inventory while it runs.
    using SharedRules = std::shared_ptr<const Owned<InventoryRules>>;

    struct Detached {
        ItemLists lists;
        SharedRules rules;
    };

    static SharedRules share(ModName, InventoryRules);
    ItemLists* lists_to_change(const InventoryLocation&);

    // Null where they are not known: the chest of an absent mod stays shut.
    SharedRules rules(const InventoryLocation&) const;
    void update_preview(ItemLists&) const;

    Host& host_;
    CallbackGuard& guard_;
    const ContentRegistry& registry_;
    VoxelMap& map_;
    std::map<std::string, ItemLists, std::less<>> players_;
    std::map<std::string, Detached, std::less<>> detached_;
};

}  // namespace orvane::engine
