/*
 * Plays the opening or closing sound at a node's centre, heard up to 10 away.
 */
#pragma once

#include "platform/host.h"

namespace orvane::doors {

inline void play_toggle_sound(Host& host, NodePos pos, bool opening) {
    host.play_sound({.name = opening ? "door_open" : "door_close", .gain = 0.3, .max_hear_distance = 10}, pos.center());
}

}  // namespace orvane::doors
