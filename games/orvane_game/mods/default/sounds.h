// What nodes of each material sound like.
#pragma once

#include "platform/definitions.h"

namespace orvane::default_ {

NodeSounds node_sound_defaults();
NodeSounds node_sound_stone_defaults();
NodeSounds node_sound_sand_defaults();
NodeSounds node_sound_wood_defaults();
NodeSounds node_sound_leaves_defaults();
NodeSounds node_sound_glass_defaults();

// The sounds that `overrides` has replace those of dirt.
NodeSounds node_sound_dirt_defaults(NodeSounds overrides = {});

}  // namespace orvane::default_
