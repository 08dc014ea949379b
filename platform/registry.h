#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/definitions.h"

namespace orvane {

// The answer of a recipe lookup. Without a recipe `item` is empty, `time` is 0 and `rest` is the input.
struct CraftResult {
    ItemStack item;
    Seconds time = 0;
    ItemStack rest;  // the input after one use, or its replacement
};

// What exists in the game. Mods register while they load; a second definition of a name replaces the first.
// Definitions keep their address for as long as the server runs, and every lookup resolves aliases.
class Registry {
public:
    virtual ~Registry() = default;

    virtual ContentId register_node(NodeDef) = 0;
    virtual void register_craftitem(ItemDef) = 0;
    virtual void register_tool(ItemDef) = 0;
    virtual void register_alias(std::string_view alias, std::string_view name) = 0;
    virtual void register_craft(Recipe) = 0;
    virtual void register_entity(EntityDef) = 0;
    virtual void register_ore(OreDef) = 0;
    virtual void register_abm(AbmDef) = 0;
    virtual void register_privilege(PrivilegeDef) = 0;
    virtual void register_chatcommand(ChatCommandDef) = 0;

    // Changes a node that is registered already.
    virtual void override_node(std::string_view name, const std::function<void(NodeDef&)>& change) = 0;

    // Shows `change` every periodic node action that is registered from now on.
    virtual void intercept_abms(std::function<void(AbmDef&)> change) = 0;

    // Every name has an id, also that of a node which is registered later or never. An id given out before its name
    // became an alias stands for the alias's node from then on: it has that node's definition, name and node sets,
    // and the map keeps it as the node's own id.
    virtual ContentId content_id(std::string_view name) = 0;
    virtual std::string_view content_name(ContentId) const = 0;

    // The nodes of these names or "group:NAME"s. The set lives as long as the server and follows later registrations.
    virtual const NodeSet& node_set(std::vector<std::string> names) = 0;

    // Null for what is not registered. "air" and "ignore" are; neither is walkable, and only air is buildable-to.
    virtual const NodeDef* node_def(ContentId) const = 0;
    virtual const ItemDef* item_def(std::string_view name) const = 0;  // of nodes too
    virtual const EntityDef* entity_def(std::string_view name) const = 0;

    // Of all nodes, craft items and tools, sorted.
    virtual std::vector<std::string> item_names() const = 0;

    // The stack with its alias resolved, and without wear unless it is a tool or is not registered.
    virtual ItemStack normalize(ItemStack) const = 0;

    virtual CraftResult cooking_result(const ItemStack& input) const = 0;
    virtual CraftResult fuel_result(const ItemStack& input) const = 0;

    // A node's rating in a group; 0 for a node that is not registered.
    int node_group(ContentId, std::string_view group) const;

    // How many of an item a slot holds: at least 1, and 99 for one that is not registered.
    int stack_max(std::string_view name) const;

    // Wears a tool, which breaks when that takes it beyond max_wear. Other items take no wear.
    void add_wear(ItemStack&, double amount) const;
};

}  // namespace orvane
