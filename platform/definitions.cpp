/*
 * Builds food's use action, which heals only when the stack really gave up an item.
 */
#include "platform/definitions.h"

namespace orvane {

ItemAction item_eat(double hit_points) {
    return [hit_points](ItemStack& stack, const Player& eater, const PointedThing&) {
        if (!stack.take().empty()) eater.set_hp(eater.hp() + hit_points);
    };
}

}  // namespace orvane
