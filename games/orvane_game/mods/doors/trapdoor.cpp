/*
 * Registers the trapdoor as two nodes, one closed and one open, and a right-click replaces either
 * with the other. What they share is filled in by trapdoor(), whose click handler calls
 * toggle_trapdoor. The metadata field "state" decides the direction, not the name of the node that
 * was clicked.
 */
#include "doors/trapdoor.h"

#include "default/patterns.h"
#include "default/sounds.h"
#include "doors/hinged.h"

namespace orvane::doors {
namespace {

constexpr char trapdoor_closed[] = "doors:trapdoor";
constexpr char trapdoor_open[] = "doors:trapdoor_open";

void toggle_trapdoor(Host& host, NodePos pos, Node node) {
    Map& map = host.map();
    // Any state but 1 counts as closed. With "0" stored, a click opens the trapdoor and writes
    // "1"; the next click closes it and writes "0".
    const bool opening = parse_int(map.meta(pos, "state")) != 1;
    play_toggle_sound(host, pos, opening);
    // Passing param2 on keeps the trapdoor facing the same way.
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
    // The handler holds host by reference, so the host must outlive the registered nodes.
    def.on_rightclick = [&host](NodePos pos, Node node, const Player&, ItemStack&) {
        toggle_trapdoor(host, pos, node);
    };
    return def;
}

}  // namespace

void register_trapdoor(Host& host) {
    Registry& registry = host.registry();
    const Tile face = "door_trapdoor.png", side = "door_trapdoor_side.png";
    registry.register_node(trapdoor(host, {-0.5, -0.5, -0.5, 0.5, -0.4, 0.5},
                                    {.name = trapdoor_closed,
                                     .description = "Trapdoor",
                                     .tiles = {face, face, side, side, side, side},
                                     .inventory_image = face.name}));
    // The closed plate lies on the floor of its node, from -0.5 to -0.4 in height; this one stands
    // upright at the far z side, from 0.4 to 0.5. The face texture moves with it, from the first
    // two tiles to the last two.
    registry.register_node(
        trapdoor(host, {-0.5, -0.5, 0.4, 0.5, 0.5, 0.5},
                 {.name = trapdoor_open, .tiles = {side, side, side, side, face, face}, .stack_max = 0}));
    registry.register_craft(ShapedRecipe{.output = {trapdoor_closed, 2}, .rows = default_::filled(3, 2, "group:wood")});
}

}  // namespace orvane::doors
