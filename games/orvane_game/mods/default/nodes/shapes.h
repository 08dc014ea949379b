// What whole families of nodes have in common. Each function completes a definition that names only its own traits.
#pragma once

#include <string>
#include <string_view>

#include "platform/definitions.h"

namespace orvane::default_ {

// The selection boxes of what lies on the ground, such as rails, and of low plants.
inline constexpr Box flat_box{-0.5, -0.5, -0.5, 0.5, -7.0 / 16, 0.5};
inline constexpr Box low_box{-0.5, -0.5, -0.5, 0.5, -5.0 / 16, 0.5};

inline constexpr int grass_sizes = 5;  // "default:grass_1" and up

// The inventory image of a cube with one texture on every face.
std::string cube_image(std::string_view texture);

// Lets light and players through. Unless it has an inventory image, its first texture stands for it as an item.
NodeDef passable(DrawType, NodeDef);

// Passable, with the sounds of leaves.
NodeDef plant(NodeDef);

// A plant that sways, lies low under the pointer and gives way to building.
NodeDef tuft(NodeDef);

// Passable, and hangs on the face that it is placed against.
NodeDef wall_mounted(DrawType, NodeDef);

// Wooden, and lies along the axis of the face that it is placed against.
NodeDef trunk(NodeDef);

// A cube that turns its front to whoever places it.
NodeDef fronted(NodeDef);

}  // namespace orvane::default_
