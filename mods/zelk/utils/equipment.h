// For things such as a barn or a trap, which are an item in the hand and a plain entity in the world.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/host.h"

namespace orvane::zelk::equipment {

// An item's place action: one of the stack becomes that entity, in front of the pointed node.
ItemAction set_down(Objects&, std::string entity_name);

// Exchanges the entity for one of that item. It stays where it is if the player has no room.
void pick_up(Object, const Player&, std::string_view item_name);

// An inventory image that shows a cube.
std::string cube_image(std::string_view top, std::string_view sides);

// Lets slow work through at the first step of each wall-clock second, so that it keeps its pace however fast the
// server steps.
class OncePerSecond {
public:
    // The wall-clock second, if it has begun since the last call.
    std::optional<std::int64_t> new_second(const Clock& clock) {
        const std::int64_t now = clock.wall_time();
        if (std::exchange(last_, now) == now) return std::nullopt;
        return now;
    }

    // Holds the work back until the next second.
    void skip_this_second(const Clock& clock) { last_ = clock.wall_time(); }

private:
    std::int64_t last_ = -1;
};

}  // namespace orvane::zelk::equipment
