#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/host.h"

namespace orvane::barn {

// Kinds are known by name only, so their mods need not be there.
struct BreedPair {
    std::string_view parent_1, parent_2;
    std::array<std::string_view, 2> children;  // one of them each time
};

inline constexpr BreedPair barn_breedpairs_big[] = {
    {.parent_1 = "animal_sheep:sheep",
     .parent_2 = "animal_sheep:sheep",
     .children = {"animal_sheep:lamb", "animal_sheep:lamb"}},
    {.parent_1 = "animal_cow:cow",
     .parent_2 = "animal_cow:steer",
     .children = {"animal_cow:baby_calf_m", "animal_cow:baby_calf_f"}},
};

inline constexpr BreedPair barn_breedpairs_small[] = {
    {.parent_1 = "animal_chicken:chicken",
     .parent_2 = "animal_chicken:rooster",
     .children = {"animal_chicken:chick_m", "animal_chicken:chick_f"}},
};

inline bool is_food(std::string_view item_name) {
    return item_name == "default:leaves" || item_name == "default:junglegrass";
}

// One try, whose chance grows with the wall-clock seconds since `last_breed_time`. True when a young one was born.
bool breed(Host&, const BreedPair&, Vec3 barn_pos, std::int64_t last_breed_time, std::int64_t now);

}  // namespace orvane::barn
