#pragma once

#include <cstdint>
#include <string_view>

#include "barn/barn.h"

namespace orvane::barn {

inline bool is_food(std::string_view item_name) {
    return item_name == "default:leaves" || item_name == "default:junglegrass";
}

// One try, whose chance grows with the wall-clock seconds since `last_breed_time`. True when a young one was born.
bool breed(Host&, const BreedPair&, Vec3 barn_pos, std::int64_t last_breed_time, std::int64_t now);

}  // namespace orvane::barn
