// Doors two nodes high, which may be locked to whoever placed them, and the trapdoor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace orvane::doors {

inline constexpr Box door_leaf{-0.5, -0.5, -0.5, 0.5, 0.5, -0.5 + 1.5 / 16};

struct DoorTiles {
    std::string front, side;
};

struct DoorDef {
    std::string description;
    std::string inventory_image;
    Groups groups;  // of the halves; the item has none
    DoorTiles tiles_bottom, tiles_top;
    std::vector<Box> node_box_bottom{door_leaf}, node_box_top{door_leaf};
    std::vector<Box> selection_box_bottom{door_leaf}, selection_box_top{door_leaf};
    bool only_placer_can_open = false;
    NodeSounds sounds;
    bool sunlight = false;
};

ModInfo mod_info();

// Registers the item `name` and its halves: `name` with "_b_1" and "_t_1", and mirrored with "_b_2" and "_t_2".
void register_door(Host&, std::string_view name, const DoorDef&);

}  // namespace orvane::doors
