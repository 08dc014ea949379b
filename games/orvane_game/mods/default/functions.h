// How plants come and go.
#pragma once

#include "default/trees.h"
#include "platform/host.h"

namespace orvane::default_ {

// The param2 of leaves or an apple that a player placed, which need no trunk to hang on.
inline constexpr std::uint8_t placed_by_player = 1;

// The placement callback of a node that leaf decay spares once a player has placed it: a hedge, an apple on a shelf.
std::function<void(NodePos, const Player& placer)> mark_placed_by_player(Host&);

// Digs the column of its own kind that stood on a dug node, up to the first node that is protected.
void dig_up(Host&, NodePos, Node dug, const Player& digger);

// A node of the group "leafdecay" withers when no trunk is within its rating, unless a player placed it.
void register_leaf_decay(Host&);

// Saplings on soil grow into trees, in a minute on average.
void register_sapling_growth(Host&, const Trees&);

}  // namespace orvane::default_
