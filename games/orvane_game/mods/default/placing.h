// What the items of this game ask when they change the world by their own rules instead of being placed as nodes are.
#pragma once

#include "platform/host.h"

namespace orvane::default_ {

// Where the horizontal facings 0 to 3 point.
inline constexpr NodePos facing_directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};

// False for a node that is not registered or not loaded.
bool is_buildable_to(Host&, NodePos);

// Runs the node's right-click action. False when it has none.
bool pass_click_on(Host&, NodePos, const Player&, ItemStack& wielded);

// Whether the position is protected against the player, whose attempt is then reported.
bool protection_refuses(Host&, NodePos, const Player&);

bool is_creative(const Host&);

// Takes one item, except in creative mode.
void use_up(const Host&, ItemStack&);

}  // namespace orvane::default_
