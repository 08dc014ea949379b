/*
 * Builds kill drops out of chance draws and fixed items, and derives a kind that grows up from the
 * definition of the grown one.
 */
#include "zelk/kind_pieces.h"

#include <utility>

namespace orvane::zelk {

KillResult::Items draw_drop(Random& random, std::initializer_list<ChanceDrop> chance_drops,
                            std::initializer_list<ItemStack> always) {
    KillResult::Items items;
    for (const ChanceDrop& drop : chance_drops) {
        // Each entry makes its own draw, so one kill can yield several of them; an empty outcome
        // adds nothing.
        const ItemStack& drawn = random.chance(drop.chance) ? drop.item : drop.otherwise;
        if (!drawn.empty()) items.push_back(drawn);
    }
    items.insert(items.end(), always);
    return items;
}

MobDefinition grows_into(const MobDefinition& grown, Growing growing) {
    MobDefinition kind = grown;
    // The result is the name of the grown kind, so it is read from `grown` and not from the copy,
    // which is renamed next.
    kind.auto_transform = AutoTransform{.delay = growing.delay, .result = grown.full_name()};
    kind.name = std::move(growing.name);
    kind.generic.description = std::move(growing.description);
    kind.harvest.reset();
    kind.sound.harvest.reset();
    kind.spawning = {
        .primary_algorithms = {{.algorithm = "none", .density = growing.density, .height = growing.height}}};
    return kind;
}

}  // namespace orvane::zelk
