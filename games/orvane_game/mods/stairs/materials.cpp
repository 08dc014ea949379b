/*
 * Builds the list of materials from which the Stairs constructor registers its nodes and recipes.
 * Each entry joins a name, a title and a texture with one of three substances, which supply the
 * digging groups and sounds.
 */
#include "stairs/materials.h"

#include "default/sounds.h"

namespace orvane::stairs {
namespace {

// What materials of one kind share, so that a change here reaches all of them.
struct Substance {
    Groups groups;
    NodeSounds sounds;
};

// The subname serves twice: "cobble" ends the names of the new nodes and also gives the ingredient
// "default:cobble". It must therefore match an item of the default mod.
Material material(std::string_view subname, std::string_view title, const char* texture, const Substance& substance) {
    return {.subname = std::string(subname),
            .recipeitem = str("default:", subname),
            .groups = substance.groups,
            .images = {texture},
            .desc_stair = str(title, " Stair"),
            .desc_slab = str(title, " Slab"),
            .sounds = substance.sounds};
}

}  // namespace

std::vector<Material> base_materials() {
    const Substance wood{{{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                         default_::node_sound_wood_defaults()};
    const Substance stone{{{"cracky", 3}}, default_::node_sound_stone_defaults()};
    // Sounds like stone but is crumbly as well as cracky.
    const Substance sandstone{{{"crumbly", 2}, {"cracky", 2}}, stone.sounds};
    return {
        material("wood", "Wooden", "default_wood.png", wood),
        material("stone", "Stone", "default_stone.png", stone),
        material("cobble", "Cobblestone", "default_cobble.png", stone),
        material("desert_stone", "Desertstone", "default_desert_stone.png", stone),
        material("desert_cobble", "Desert Cobblestone", "default_desert_cobble.png", stone),
        material("desert_stonebrick", "Desert Stone Brick", "default_desert_stone_brick.png", stone),
        material("brick", "Brick", "default_brick.png", stone),
        material("sandstone", "Sandstone", "default_sandstone.png", sandstone),
        material("sandstonebrick", "Sandstone Brick", "default_sandstone_brick.png", sandstone),
        material("junglewood", "Junglewood", "default_junglewood.png", wood),
        material("stonebrick", "Stone Brick", "default_stone_brick.png", stone),
    };
}

}  // namespace orvane::stairs
