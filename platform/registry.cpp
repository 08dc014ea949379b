/*
 * Builds group, stack size and wear rules on the virtual node_def() and item_def().
 */
#include "platform/registry.h"

#include <algorithm>

namespace orvane {

int Registry::node_group(ContentId id, std::string_view group) const {
    const NodeDef* def = node_def(id);
    return def ? def->groups[group] : 0;
}

int Registry::stack_max(std::string_view name) const {
    const ItemDef* def = item_def(name);
    return std::max(def ? def->stack_max : ItemDef{}.stack_max, 1);
}

void Registry::add_wear(ItemStack& stack, double amount) const {
    const ItemDef* def = item_def(stack.name);
    // The negated comparison refuses NaN as well.
    if (stack.empty() || !def || def->type != ItemType::tool || !(amount > 0)) return;
    const double wear = stack.wear + std::floor(amount);
    // Compared as a double, before a huge sum could overflow the cast. From 65000, adding 535.9
    // leaves 65535; adding 536 breaks the tool.
    if (wear > max_wear) {
        stack = {};
    } else {
        stack.wear = static_cast<int>(wear);
    }
}

}  // namespace orvane
