/*
 * Changes the facing stored in a node's param2 when a player uses the tool on it. The use handler
 * takes the mode from the stack's metadata, lets the mode's function compute a new facing from the
 * old one and the pointed face, and writes the result back. Sneaking, or a stack without a mode,
 * changes the mode instead and leaves the node alone.
 */
#include "screwdriver/screwdriver.h"

#include <functional>
#include <iterator>

#include "default/placing.h"

namespace orvane::screwdriver {
namespace {

constexpr char tool_name[] = "screwdriver:screwdriver";
constexpr int wear_per_turn = 327;

// The faces of a node, numbered as the axes of a facing are.
enum Face { top, plus_z, minus_z, plus_x, minus_x, bottom };

// Indexed by Face, so its order must follow the enum.
constexpr Face opposite[] = {bottom, minus_z, plus_z, minus_x, plus_x, top};

// The step from the node to the free place beside it names the face: a step of -1 in z gives
// minus_z. What matches no earlier test counts as the bottom.
Face pointed_face(const PointedThing& pointed) {
    const NodePos out = pointed.above - pointed.under;
    if (out.y > 0) return top;
    if (out.z != 0) return out.z > 0 ? plus_z : minus_z;
    if (out.x != 0) return out.x > 0 ? plus_x : minus_x;
    return bottom;
}

// A param2 packs both parts as axis * 4 + rotation: 22 is axis 5 with rotation 2.
struct Facing {
    int axis = 0, rotation = 0;

    static Facing of(std::uint8_t param2) { return {param2 / 4, param2 % 4}; }
    std::uint8_t param2() const { return static_cast<std::uint8_t>(axis * 4 + rotation); }

    Facing rotated() const { return {axis, (rotation + 1) % 4}; }
    // Rotation falls back to 0 and the last axis wraps to the first, so 7 (axis 1, rotation 3)
    // becomes 8, and 23 becomes 0.
    Facing on_next_axis() const { return {axis < bottom ? axis + 1 : top}; }
    bool runs_through(Face face) const { return axis == face || axis == opposite[face]; }
};

Facing keep_face_in_front(Facing facing, Face face) {
    if (facing.runs_through(face)) return facing.rotated();
    // Steps over the two axes that run through the pointed face, so the node goes round the other
    // four. With the top pointed at, axis 4 passes 5 and 0 and lands on 1.
    do {
        facing = facing.on_next_axis();
    } while (facing.runs_through(face));
    return facing;
}

Facing bring_top_in_front(Facing facing, Face face) {
    // The first use points the axis at the face with rotation 0, and further uses on that face
    // spin the node.
    return facing.axis == face ? facing.rotated() : Facing{face};
}

struct Mode {
    std::string_view text;
    Facing (*turn)(Facing, Face pointed);
};

// Items and messages number them from 1.
constexpr Mode modes[] = {
    {"Change rotation, Don't change axisdir.", [](Facing facing, Face) { return facing.rotated(); }},
    {"Keep choosen face in front then rotate it.", keep_face_in_front},
    {"Change axis dir, Reset rotation.", [](Facing facing, Face) { return facing.on_next_axis(); }},
    {"Bring top in front then rotate it.", bring_top_in_front},
};
constexpr int mode_count = std::size(modes);

std::optional<int> mode_of(const ItemStack& stack) {
    const std::optional<int> mode = parse_int(stack.metadata);
    // An empty optional compares less than a number, so metadata that does not parse fails the
    // first test too.
    return mode >= 1 && mode <= mode_count ? mode : std::nullopt;
}

void change_mode(ItemStack& stack, const Player& player, std::optional<int> old_mode) {
    if (!old_mode) player.send_chat("Hold shift and use to change screwdriwer modes.");
    // No mode counts as 0 and leads to 1; 2 leads to 3, and 4 wraps to 1.
    const int mode = old_mode.value_or(0) % mode_count + 1;
    player.send_chat(str("Screwdriver mode : ", mode, " - ", modes[mode - 1].text));
    stack.name = str(tool_name, mode);
    stack.metadata = str(mode);
}

bool can_turn(const NodeDef* def) {
    return def && def->paramtype2 == ParamType2::facedir &&
           (def->drawtype != DrawType::nodebox || def->node_box.type == NodeBox::Type::fixed);
}

void use(Host& host, ItemStack& stack, const Player& player, const PointedThing& pointed) {
    if (!pointed.is_node()) return;
    const std::optional<int> mode = mode_of(stack);
    // Decided before protection or the node is looked at, so the mode can be changed on a node
    // that may not be turned.
    if (!mode || player.controls().sneak) return change_mode(stack, player, mode);

    const NodePos pos = pointed.under;
    if (default_::protection_refuses(host, pos, player)) return;
    const Node node = host.map().get_node(pos);
    if (!can_turn(host.registry().node_def(node.id))) return;

    const Facing turned = modes[*mode - 1].turn(Facing::of(node.param2), pointed_face(pointed));
    host.map().swap_node(pos, {node.id, turned.param2()});
    // Reached only after a turn, so a refused or unsuitable node costs no wear.
    host.registry().add_wear(stack, wear_per_turn);
}

void register_screwdrivers(Host& host) {
    Registry& registry = host.registry();
    // One handler serves the plain tool and the numbered ones, since the mode comes from the
    // stack. std::ref keeps bind_front from copying the host.
    const ItemAction on_use = std::bind_front(use, std::ref(host));
    registry.register_tool(
        {.name = tool_name, .description = "Screwdriver", .inventory_image = "screwdriver.png", .on_use = on_use});
    for (int mode = 1; mode <= mode_count; ++mode) {
        registry.register_tool({.name = str(tool_name, mode),
                                .description = str("Screwdriver in Mode ", mode),
                                .inventory_image = str("screwdriver.png^tool_mode", mode, ".png"),
                                .wield_image = "screwdriver.png",
                                .groups = {{"not_in_creative_inventory", 1}},
                                .on_use = on_use});
    }
    registry.register_craft(ShapedRecipe{.output = tool_name, .rows = {{"default:steel_ingot"}, {"group:stick"}}});
}

}  // namespace

ModInfo mod_info() {
    return {.name = "screwdriver", .depends = {"default"}, .load = run_mod<register_screwdrivers>};
}

}  // namespace orvane::screwdriver
