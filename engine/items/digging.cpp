/*
 * Works out digging from a node's groups and a tool's group caps, and draws what a dug node
 * leaves. For a wielded item the item's own capabilities are asked first and the hand's second,
 * and both end in the same search for the quickest cap. An absent cost means that the node cannot
 * be dug that way.
 */
#include "engine/items/digging.h"

#include <cmath>

namespace orvane::engine {
namespace {

std::optional<DigCost> cost_by(const GroupCap& cap, const Groups& node_groups) {
    const int rating = node_groups[cap.group];
    const int spare_levels = cap.maxlevel - node_groups["level"];
    // Ratings count from 1 and times from 0, so rating 3 reads times[2]. The range is tested first
    // because the last test indexes with the rating.
    if (spare_levels < 0 || rating < 1 || rating > std::ssize(cap.times) || !cap.times[rating - 1]) return std::nullopt;

    // Each level that the tool has to spare doubles its life. Rounding up makes the last use break it.
    const double uses = std::ldexp(cap.uses, spare_levels);
    return DigCost{.time = *cap.times[rating - 1], .wear = uses > 0 ? std::ceil((max_wear + 1) / uses) : 0};
}

}  // namespace

std::optional<DigCost> dig_cost(const Groups& node_groups, const ToolCapabilities& tool) {
    if (const int rating = node_groups["dig_immediate"]; rating >= 2) return DigCost{.time = rating == 2 ? 0.5 : 0};

    std::optional<DigCost> fastest;
    for (const GroupCap& cap : tool.groupcaps) {
        const auto cost = cost_by(cap, node_groups);
        // The strict comparison keeps the earlier cap on a tie, and the wear comes from the cap
        // that won.
        if (cost && (!fastest || cost->time < fastest->time)) fastest = cost;
    }
    return fastest;
}

std::optional<DigCost> dig_cost(const ContentRegistry& registry, const NodeDef& node, const ItemStack& wielded) {
    if (!node.diggable) return std::nullopt;
    if (const ItemDef* item = registry.item_def(wielded.name); item && item->tool_capabilities) {
        if (const auto cost = dig_cost(node.groups, *item->tool_capabilities)) return cost;
    }
    const auto by_hand = dig_cost(node.groups, registry.tool_capabilities(""));
    return by_hand ? std::optional(DigCost{.time = by_hand->time}) : std::nullopt;
}

std::vector<ItemStack> draw_drops(const ContentRegistry& registry, ContentId id, Random& random) {
    const NodeDef* node = registry.node_def(id);
    if (!node || !node->drop) return {ItemStack(registry.content_name(id), 1)};

    std::vector<ItemStack> drops;
    int successes = 0;
    for (const DropTable::Entry& entry : node->drop->items) {
        if (node->drop->max_items && successes >= *node->drop->max_items) break;
        if (entry.rarity > 1 && !random.one_in(entry.rarity)) continue;
        // Counted before the item is normalized, so an entry that comes out empty still uses up
        // one of max_items.
        ++successes;
        if (ItemStack item = registry.normalize(entry.item); !item.empty()) drops.push_back(std::move(item));
    }
    return drops;
}

}  // namespace orvane::engine
