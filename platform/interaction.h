#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/definitions.h"

namespace orvane {

// Digging and placing as a player does them, and the protection that guards both.
class Interaction {
public:
    using DropHandler = std::function<void(NodePos, const std::vector<ItemStack>& drops, const Player& digger)>;

    virtual ~Interaction() = default;

    // Ordinary placing. The pointed node's right-click action runs instead unless the placer sneaks. A node item goes
    // into the pointed node if that is buildable-to, else in front of it, and one is taken from the stack unless a
    // handler keeps it. `param2` replaces the facing that the node would get. True when a node was placed.
    virtual bool place(ItemStack&, const Player& placer, const PointedThing&,
                       std::optional<std::uint8_t> param2 = std::nullopt) = 0;

    // Digs whatever the digger wields, and wears no tool. Protection and the dig rule hold. True when it was dug.
    virtual bool dig(NodePos, const Player& digger) = 0;

    // One draw from a node's drop table.
    virtual std::vector<ItemStack> node_drops(ContentId) = 0;

    // Replaces the handing out of drops, which go to the digger and, as far as they do not fit, to the ground.
    virtual void set_drop_handler(DropHandler) = 0;

    virtual bool is_protected(NodePos, std::string_view player_name) = 0;
    virtual void record_protection_violation(NodePos, std::string_view player_name) = 0;

    // For a mod that protects land: a position is protected when any such test says so.
    virtual void register_protection(std::function<bool(NodePos, std::string_view player_name)> is_protected,
                                     std::function<void(NodePos, std::string_view player_name)> on_violation) = 0;
};

}  // namespace orvane
