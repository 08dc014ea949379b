// The arithmetic of digging: whether an item can dig a node, what that costs, and what the node gives.
#pragma once

#include <optional>
#include <vector>

#include "engine/items/content_registry.h"
#include "platform/random.h"

namespace orvane::engine {

struct DigCost {
    Seconds time = 0;
    double wear = 0;  // for Registry::add_wear()
};

// The fastest way in which a tool digs a node of these groups. Absent when it has none.
std::optional<DigCost> dig_cost(const Groups& node_groups, const ToolCapabilities&);

// The same for a wielded item. What it cannot dig the hand tries, which costs the item no wear.
std::optional<DigCost> dig_cost(const ContentRegistry&, const NodeDef&, const ItemStack& wielded);

// One draw from a node's drop table. A node without one, or one that is not registered, gives itself.
std::vector<ItemStack> draw_drops(const ContentRegistry&, ContentId, Random&);

}  // namespace orvane::engine
