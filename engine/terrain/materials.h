#pragma once

#include "platform/registry.h"

namespace orvane::engine {

// The nodes that terrain is made of, as the game's aliases name them.
struct Materials {
    explicit Materials(Registry&);

    ContentId stone, dirt, grass, sand, gravel, water, desert_sand, desert_stone;
    ContentId tree, leaves, apple, jungle_tree, jungle_leaves, jungle_grass;
};

}  // namespace orvane::engine
