// For things such as a barn or a trap, which are an item in the hand and a plain entity in the world.
#pragma once

#include <string>
#include <string_view>

#include "platform/host.h"

namespace orvane::zelk::equipment {

// An item's place action: one of the stack becomes that entity, in front of the pointed node.
ItemAction set_down(Objects&, std::string entity_name);

// Exchanges the entity for one of that item. It stays where it is if the player has no room.
void pick_up(Object, const Player&, std::string_view item_name);

// An inventory image that shows a cube.
std::string cube_image(std::string_view top, std::string_view sides);

}  // namespace orvane::zelk::equipment
