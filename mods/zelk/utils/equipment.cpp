/*
 * Trades an item for an entity and back, giving up the one only after the other is in place.
 */
#include "zelk/utils/equipment.h"

namespace orvane::zelk::equipment {

ItemAction set_down(Objects& objects, std::string entity_name) {
    // The action keeps its own copy of the name but only refers to `objects`, which must outlive
    // it.
    return [&objects, name = std::move(entity_name)](ItemStack& stack, const Player&, const PointedThing& pointed) {
        if (pointed.is_node() && objects.add_entity(pointed.above.center(), name)) stack.take();
    };
}

void pick_up(Object object, const Player& player, std::string_view item_name) {
    if (player.inventory().add_item("main", {item_name, 1}).empty()) object.remove();
}

std::string cube_image(std::string_view top, std::string_view sides) {
    return str(top, "^[cube:", sides);
}

}  // namespace orvane::zelk::equipment
