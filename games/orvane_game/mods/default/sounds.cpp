/*
 * Builds a node's four sounds from the name of its material, so the materials differ in that name
 * and in the gain of the footstep; dirt alone accepts replacements.
 */
#include "default/sounds.h"

#include "platform/text.h"

namespace orvane::default_ {
namespace {

// "wood" with 0.6 gives "default_wood_footstep" at gain 0.6. The other three gains are the same
// for all materials.
NodeSounds sounds_of(std::string_view material, double footstep_gain) {
    const auto sound = [material](std::string_view event, double gain) {
        return SoundSpec{str("default_", material, "_", event), gain};
    };
    return {.footstep = sound("footstep", footstep_gain),
            .dig = sound("dig", 0.6),
            .dug = sound("dug", 0.9),
            .place = sound("place", 0.8)};
}

}  // namespace

NodeSounds node_sound_defaults() {
    return sounds_of("node", 0.3);
}

NodeSounds node_sound_stone_defaults() {
    return sounds_of("stone", 0.6);
}

NodeSounds node_sound_sand_defaults() {
    return sounds_of("sand", 0.3);
}

NodeSounds node_sound_wood_defaults() {
    return sounds_of("wood", 0.6);
}

NodeSounds node_sound_leaves_defaults() {
    return sounds_of("leaves", 0.2);
}

NodeSounds node_sound_glass_defaults() {
    return sounds_of("glass", 0.4);
}

// Taken by value so that the given sounds can be moved out. Grass passes just a footstep, so its
// dig, dug and place sounds remain those of dirt.
NodeSounds node_sound_dirt_defaults(NodeSounds overrides) {
    NodeSounds sounds = sounds_of("dirt", 0.4);
    // Goes through the fields by member pointer, so a sound added to NodeSounds must be listed
    // here or its override is ignored.
    for (const auto event : {&NodeSounds::footstep, &NodeSounds::dig, &NodeSounds::dug, &NodeSounds::place}) {
        if (overrides.*event) sounds.*event = std::move(overrides.*event);
    }
    return sounds;
}

}  // namespace orvane::default_
