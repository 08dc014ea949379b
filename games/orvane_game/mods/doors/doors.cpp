#include "doors/doors.h"

#include "default/sounds.h"
#include "doors/sounds.h"

namespace orvane::doors {
namespace {

constexpr const char* trapdoor_closed = "doors:trapdoor";
constexpr const char* trapdoor_open = "doors:trapdoor_open";

Groups wooden_groups() {
    return {{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"door", 1}};
}

void register_doors(Host& host) {
    const auto add = [&](const std::string& name, const std::string& material, const DoorDef& def) {
        register_door(host, name, def);
        const std::vector<std::string> row{material, material};
        host.registry().register_craft(ShapedRecipe{name, {row, row, row}});
    };
    const Groups glass_groups{{"snappy", 1}, {"cracky", 1}, {"oddly_breakable_by_hand", 3}, {"door", 1}};

    add("doors:door_wood", "group:wood",
        {.description = "Wooden Door",
         .inventory_image = "door_wood.png",
         .groups = wooden_groups(),
         .tiles_bottom = {"door_wood_b.png", "door_brown.png"},
         .tiles_top = {"door_wood_a.png", "door_brown.png"},
         .sounds = default_::node_sound_wood_defaults()});
    add("doors:door_steel", "default:steel_ingot",
        {.description = "Steel Door",
         .inventory_image = "door_steel.png",
         .groups = {{"snappy", 1}, {"bendy", 2}, {"cracky", 1}, {"melty", 2}, {"level", 2}, {"door", 1}},
         .tiles_bottom = {"door_steel_b.png", "door_grey.png"},
         .tiles_top = {"door_steel_a.png", "door_grey.png"},
         .only_placer_can_open = true,
         .sounds = default_::node_sound_wood_defaults()});
    add("doors:door_glass", "default:glass",
        {.description = "Glass Door",
         .inventory_image = "door_glass.png",
         .groups = glass_groups,
         .tiles_bottom = {"door_glass_b.png", "door_glass_side.png"},
         .tiles_top = {"door_glass_a.png", "door_glass_side.png"},
         .sounds = default_::node_sound_glass_defaults(),
         .sunlight = true});
    add("doors:door_obsidian_glass", "default:obsidian_glass",
        {.description = "Obsidian Glass Door",
         .inventory_image = "door_obsidian_glass.png",
         .groups = glass_groups,
         .tiles_bottom = {"door_obsidian_glass_b.png", "door_obsidian_glass_side.png"},
         .tiles_top = {"door_obsidian_glass_b.png", "door_obsidian_glass_side.png"},
         .sounds = default_::node_sound_glass_defaults(),
         .sunlight = true});
}

void toggle_trapdoor(Host& host, NodePos pos, Node node) {
    Map& map = host.map();
    const bool opening = parse_int(map.meta(pos, "state")) != 1;
    play_toggle_sound(host, pos, opening);
    map.set_node(pos, {host.registry().content_id(opening ? trapdoor_open : trapdoor_closed), node.param2});
    map.set_meta(pos, "state", opening ? "1" : "0");
}

// Adds what the closed and the open trapdoor share.
NodeDef trapdoor(Host& host, Box plate, NodeDef def) {
    def.drawtype = DrawType::nodebox;
    def.node_box = def.selection_box = {.boxes = {plate}};
    def.paramtype2 = ParamType2::facedir;
    def.lit = true;
    def.groups = wooden_groups();
    def.drop = DropTable::of(trapdoor_closed);
    def.sounds = default_::node_sound_wood_defaults();
    def.on_rightclick = [&host](NodePos pos, Node node, const Player&, ItemStack&) {
        toggle_trapdoor(host, pos, node);
    };
    return def;
}

void register_trapdoor(Host& host) {
    Registry& registry = host.registry();
    const Tile face = "door_trapdoor.png", side = "door_trapdoor_side.png";
    registry.register_node(trapdoor(host, {-0.5, -0.5, -0.5, 0.5, -0.4, 0.5},
                                    {.name = trapdoor_closed,
                                     .description = "Trapdoor",
                                     .tiles = {face, face, side, side, side, side},
                                     .inventory_image = face.name}));
    registry.register_node(
        trapdoor(host, {-0.5, -0.5, 0.4, 0.5, 0.5, 0.5},
                 {.name = trapdoor_open, .tiles = {side, side, side, side, face, face}, .stack_max = 0}));
    const std::vector<std::string> planks(3, "group:wood");
    registry.register_craft(ShapedRecipe{{trapdoor_closed, 2}, {planks, planks}});
}

void load(Host& host) {
    register_doors(host);
    register_trapdoor(host);
}

}  // namespace

ModInfo mod_info() {
    return {.name = "doors", .depends = {"default"}, .load = run_mod<load>};
}

}  // namespace orvane::doors
