// How plants come and go.
#pragma once

#include "default/trees.h"
#include "platform/host.h"

namespace orvane::default_ {

// The param2 of an apple that a player placed, which needs no tree to hang on.
inline constexpr std::uint8_t placed_by_player = 1;

// Digs the column of its own kind that stood on a dug node, up to the first node that is protected.
void dig_up(Host&, NodePos, Node dug, const Player& digger);

// A node of the group "leafdecay" withers when no trunk is within its rating.
void register_leaf_decay(Host&);

// Saplings on soil grow into trees, in a minute on average.
void register_sapling_growth(Host&, const Trees&);

}  // namespace orvane::default_
