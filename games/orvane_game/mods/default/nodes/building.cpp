/*
 * Defines the crafted pieces that need no code of their own: glass, fence, rail, ladder, torch,
 * cloud and the cat with its rainbow. They sit in one constant table that is filled at program
 * start, and register_building_pieces hands it to the registry entry by entry. An entry names its
 * own traits and, where it belongs to a family, passes through glass or one of the shape helpers,
 * which fill in the rest.
 */
#include "default/default.h"
#include "default/nodes/nodes.h"
#include "default/nodes/shapes.h"

namespace orvane::default_ {
namespace {

// Layers the overlay, the wood and the overlay again, then turns one key colour transparent. The
// fence uses the result both in the inventory and in the hand.
constexpr char fence_image[] =
    "default_fence_overlay.png^default_wood.png^default_fence_overlay.png^[makealpha:255,126,126";
// Half the width of the post's selection box, which so runs from -1/7 to 1/7 on x and z, about
// 0.29 of a node across.
constexpr double fence_post_radius = 1.0 / 7;
// Shared by the floor, ceiling and wall textures of the torch, so that all three keep the same
// pace.
constexpr Seconds torch_flicker = 3.0;

// Overwrites the draw type, light, groups and sounds of the definition that it gets, so an entry
// can't set its own. Name, description, tiles and images pass through as given.
NodeDef glass(NodeDef def) {
    def.drawtype = DrawType::glasslike;
    def.lit = def.sunlight_propagates = true;
    def.is_ground_content = false;
    def.groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}};
    def.sounds = node_sound_glass_defaults();
    return def;
}

// Helpers run on a finished entry, so what they set wins over what the entry says. Rail and ladder
// give no inventory image, and passable takes their first tile, "default_rail.png" for the rail.
// The torch names both its images, because passable then leaves the two alone. The fence passes
// through no helper and has to set its light and its images itself. In the six tiles of the cat
// the front comes last, and fronted lets it turn; the rainbow sets only its facing and ground
// content, without a legacy format.
const NodeDef building_pieces[] = {
    glass({.name = "default:glass",
           .description = "Glass",
           .tiles = {"default_glass.png"},
           .inventory_image = cube_image("default_glass.png")}),
    glass({.name = "default:obsidian_glass", .description = "Obsidian Glass", .tiles = {"default_obsidian_glass.png"}}),
    {.name = "default:fence_wood",
     .description = "Wooden Fence",
     .drawtype = DrawType::fencelike,
     .tiles = {"default_wood.png"},
     .inventory_image = fence_image,
     .wield_image = fence_image,
     .selection_box = {.boxes = {{-fence_post_radius, -0.5, -fence_post_radius, fence_post_radius, 0.5,
                                  fence_post_radius}}},
     .lit = true,
     .is_ground_content = false,
     .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
     .sounds = node_sound_wood_defaults()},
    passable(DrawType::raillike, {.name = "default:rail",
                                  .description = "Rail",
                                  .tiles = {"default_rail.png", "default_rail_curved.png",
                                            "default_rail_t_junction.png", "default_rail_crossing.png"},
                                  .selection_box = {.boxes = {flat_box}},
                                  .is_ground_content = false,
                                  .groups = {{"bendy", 2}, {"dig_immediate", 2}, {"attached_node", 1}}}),
    wall_mounted(DrawType::signlike, {.name = "default:ladder",
                                      .description = "Ladder",
                                      .tiles = {"default_ladder.png"},
                                      .climbable = true,
                                      .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}},
                                      .sounds = node_sound_wood_defaults()}),
    wall_mounted(DrawType::torchlike,
                 {.name = "default:torch",
                  .description = "Torch",
                  .tiles = {Tile("default_torch_on_floor_animated.png", torch_flicker),
                            Tile("default_torch_on_ceiling_animated.png", torch_flicker),
                            Tile("default_torch_animated.png", torch_flicker)},
                  .inventory_image = "default_torch_on_floor.png",
                  .wield_image = "default_torch_on_floor.png",
                  .selection_box = {.boxes = {{-0.1, -0.1, -0.1, 0.1, 0.5, 0.1},
                                              {-0.1, -0.5, -0.1, 0.1, 0.1, 0.1},
                                              {-0.5, -0.3, -0.1, -0.2, 0.3, 0.1}}},
                  .sunlight_propagates = true,
                  .light_source = LIGHT_MAX - 1,
                  .groups = {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}, {"hot", 2}},
                  .sounds = node_sound_defaults()}),
    {.name = "default:cloud",
     .description = "Cloud",
     .tiles = {"default_cloud.png"},
     .groups = {{"not_in_creative_inventory", 1}},
     .sounds = node_sound_defaults()},
    fronted({.name = "default:nyancat",
             .description = "Nyan Cat",
             .tiles = {"default_nc_side.png", "default_nc_side.png", "default_nc_side.png", "default_nc_side.png",
                       "default_nc_back.png", "default_nc_front.png"},
             .groups = {{"cracky", 2}},
             .sounds = node_sound_defaults()}),
    {.name = "default:nyancat_rainbow",
     .description = "Nyan Cat Rainbow",
     .tiles = {"default_nc_rb.png^[transformR90", "default_nc_rb.png^[transformR90", "default_nc_rb.png"},
     .paramtype2 = ParamType2::facedir,
     .is_ground_content = false,
     .groups = {{"cracky", 2}},
     .sounds = node_sound_defaults()},
};

}  // namespace

// Needs only the registry, since no piece has a callback that would reach back into the host.
void register_building_pieces(Registry& registry) {
    for (const NodeDef& piece : building_pieces) registry.register_node(piece);
}

}  // namespace orvane::default_
