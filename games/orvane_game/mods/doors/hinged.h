// What the doors and the trapdoor have in common.
#pragma once

#include "platform/host.h"

namespace orvane::doors {

inline Groups wooden_groups() {
    return {{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"door", 1}};
}

inline void play_toggle_sound(Host& host, NodePos pos, bool opening) {
    host.play_sound({.name = opening ? "door_open" : "door_close", .gain = 0.3, .max_hear_distance = 10}, pos.center());
}

}  // namespace orvane::doors
