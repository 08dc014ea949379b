#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/space.h"

namespace orvane::mob_npc {

// Offsets count from a house's start position: the front left corner of its floor.
struct Blueprint {
    struct Size {
        int x, z;  // the offset of the floor's opposite corner
    };

    // A box of one material, both corners included.
    struct Wall {
        std::string_view material;
        NodePos from, to;
        std::uint8_t param2 = 0;
    };

    struct Inhabitant {
        Vec3 offset;
        std::string_view name;
        double yaw;
    };

    Size size;
    std::vector<Wall> walls;  // later ones overwrite earlier ones
    std::vector<Inhabitant> entities;
};

// In the order of their numbers in "/build_house", which count from 1.
std::vector<Blueprint> mob_npc_houses();

}  // namespace orvane::mob_npc
