/*
 * Registers two kinds of pane, each as one placeable node and fifteen shapes, and keeps the shapes
 * in the world matched to their neighbours. A placed pane's on_construct swaps it for a shape
 * through update_pane, and the place and dig events send the four horizontal neighbours through
 * the same method. register_pane fills kinds_, which update_pane reads to recognise a pane and to
 * turn a mask into a node id. The callbacks hold a pointer to the Xpanes object, so it must
 * outlive them and stay where it is.
 */
#include "xpanes/xpanes.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "default/sounds.h"

namespace orvane::xpanes {
namespace {

constexpr std::string_view prefix = "xpanes:";

// The bits of a connection mask.
constexpr unsigned plus_x = 1, plus_z = 2, minus_x = 4, minus_z = 8, all_sides = 15;

struct Side {
    NodePos direction;
    unsigned bit;
};

constexpr Side sides[] = {{{1, 0, 0}, plus_x}, {{0, 0, 1}, plus_z}, {{-1, 0, 0}, minus_x}, {{0, 0, -1}, minus_z}};

// One box along each axis that the pane connects on, from its middle to the sides that it reaches.
NodeBox shape(unsigned mask, double half_thickness) {
    // A side that is not reached ends at the middle, 0. Mask 1 gives one box with x from 0 to 0.5,
    // mask 5 one from -0.5 to 0.5, and mask 3 two boxes that meet in an L.
    const auto from = [mask](unsigned bit) { return mask & bit ? -0.5 : 0; };
    const auto to = [mask](unsigned bit) { return mask & bit ? 0.5 : 0; };
    NodeBox shape;
    if (mask & (plus_x | minus_x)) {
        shape.boxes.push_back({from(minus_x), -0.5, -half_thickness, to(plus_x), 0.5, half_thickness});
    }
    if (mask & (plus_z | minus_z)) {
        shape.boxes.push_back({-half_thickness, -0.5, from(minus_z), half_thickness, 0.5, to(plus_z)});
    }
    return shape;
}

NodeDef variant(const PaneDef& def, unsigned mask) {
    const PaneTextures& textures = def.textures;
    const std::string side = std::has_single_bit(mask) ? str(textures.side, "^", textures.half) : textures.side;
    // The drop is the placeable node, so a dug shape gives back the item that was placed. The
    // selection box is 0.12 thick against the visible 0.0625, which makes a pane easier to point
    // at.
    return {.name = str(def.node.name, "_", mask),
            .drawtype = DrawType::nodebox,
            .tiles = {textures.edge, textures.edge, side},
            .node_box = shape(mask, 1.0 / 32),
            .selection_box = shape(mask, 0.06),
            .lit = true,
            .groups = def.node.groups,
            .drop = DropTable::of(def.node.name),
            .sounds = def.node.sounds};
}

// It never stays in the world, so it has no substance.
NodeDef placed_node(std::string description, const std::string& image, NodeSounds sounds) {
    // Groups and sounds matter after placing too, because variant copies them into the shapes;
    // connects_to relies on the "pane" group.
    return {.description = std::move(description),
            .drawtype = DrawType::airlike,
            .tiles = {"xpanes_space.png"},
            .inventory_image = image,
            .wield_image = image,
            .lit = true,
            .sunlight_propagates = true,
            .walkable = false,
            .pointable = false,
            .diggable = false,
            .buildable_to = true,
            .groups = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"pane", 1}},
            .sounds = std::move(sounds)};
}

}  // namespace

ModInfo mod_info() {
    return {.name = std::string(Xpanes::mod_name), .depends = {"default"}, .load = construct_mod<Xpanes>};
}

Xpanes::Xpanes(Host& host) : host_(host) {
    const std::string glass = "default:glass";
    register_pane("pane",
                  {.node = placed_node("Glass Pane", "default_glass.png", default_::node_sound_glass_defaults()),
                   .textures = {"default_glass.png", "xpanes_pane_half.png", "xpanes_white.png"},
                   .recipe = default_::filled(3, 2, glass)});
    register_pane("bar", {.node = placed_node("Iron bar", "xpanes_bar.png", default_::node_sound_stone_defaults()),
                          .textures = {"xpanes_bar.png", "xpanes_bar.png", "xpanes_space.png"},
                          .recipe = {{"default:steel_ingot", glass, glass}, {glass, glass, glass}}});

    host.events().on_placenode([this](NodePos pos, Node placed, const Player&) {
        update_nearby(pos, placed);
        return false;
    });
    host.events().on_dignode([this](NodePos pos, Node dug, const Player&) { update_nearby(pos, dug); });
}

void Xpanes::register_pane(std::string_view name, PaneDef def) {
    Registry& registry = host_.registry();
    const std::string kind(name);
    def.node.name = str(prefix, name);
    // The lambda keeps its own string, since the view in name may not live as long as the node
    // definition.
    def.node.on_construct = [this, kind](NodePos pos) { update_pane(pos, kind); };

    Variants& variants = kinds_[kind];
    // Needs the name set above, which each shape extends. Mask 0 is no shape, so its slot holds
    // the placeable node.
    for (unsigned mask = 1; mask <= all_sides; ++mask) variants[mask] = registry.register_node(variant(def, mask));
    variants[0] = registry.register_node(def.node);
    registry.register_craft(ShapedRecipe{.output = {def.node.name, 16}, .rows = std::move(def.recipe)});
}

void Xpanes::update_pane(NodePos pos, std::string_view kind) const {
    const auto found = kinds_.find(kind);
    if (found == kinds_.end()) return;
    const Variants& variants = found->second;
    // Slot 0 is searched too, so a freshly placed pane passes as well as one that already has a
    // shape.
    if (std::ranges::find(variants, host_.map().content(pos)) == variants.end()) return;

    unsigned mask = 0;
    for (const Side& side : sides) {
        if (connects_to(pos + side.direction)) mask |= side.bit;
    }
    // With no neighbour the pane takes shape 15, a full cross. Neighbours at +x and -x give 1 + 4
    // = 5. Shapes have no on_construct, so this does not call update_pane again.
    host_.map().set_node(pos, {variants[mask != 0 ? mask : all_sides]});
}

// Bars answer to bars alone, and glass panes to everything else.
void Xpanes::update_nearby(NodePos pos, Node changed) const {
    const std::string_view name = host_.registry().content_name(changed.id);
    // "xpanes:bar_5" leaves "bar_5". The length check keeps substr from throwing on short names
    // such as "air".
    const bool is_bar = name.size() > prefix.size() && name.substr(prefix.size()).starts_with("bar");
    for (const Side& side : sides) update_pane(pos + side.direction, is_bar ? "bar" : "pane");
}

bool Xpanes::connects_to(NodePos pos) const {
    const NodeDef* def = host_.registry().node_def(host_.map().content(pos));
    // Pane shapes are nodeboxes and fail the first test, so the group admits them, whichever kind
    // they are.
    return def && ((def->walkable && def->drawtype != DrawType::nodebox) || def->groups["pane"] > 0);
}

}  // namespace orvane::xpanes
