/*
 * Registers TNT and gunpowder and runs their fuses on the host's clock. Lit TNT becomes a burning
 * node, and when its time is up an Explosion starts there, which may light further TNT through
 * ignite. Gunpowder burns for a moment and then hands the fire to its neighbours, which may be
 * more powder or TNT. The timers look at the node again when they fire, because the world can have
 * changed in the meantime.
 */
#include "tnt/tnt.h"

#include "default/default.h"
#include "default/nodes/shapes.h"
#include "tnt/explosion.h"

namespace orvane::tnt {
namespace {

constexpr double default_radius_max = 25;
constexpr Seconds torch_fuse = 4;
constexpr Seconds burn_time = 1;  // of a node of gunpowder, and of the TNT that it lights
constexpr Seconds afterglow = 0.5;

// A missing setting gives the default silently, and text that is no number gives it with a
// warning. A number is taken as it stands: with 2 or less no blast grows, since each starts at
// radius 2.
double read_radius_max(Host& host) {
    const auto text = host.setting("tnt_radius_max");
    if (!text) return default_radius_max;
    if (const auto number = parse_number(*text)) return *number;
    host.log(LogLevel::action, str("warning: tnt_radius_max \"", *text, "\" is no number, using ", default_radius_max));
    return default_radius_max;
}

bool wields_torch(const Player& player) {
    return player.wielded_item().name == "default:torch";
}

// Holds what unlit and burning powder have in common, so that a trail keeps its shape when it
// catches fire.
NodeDef powder_trail(std::string name, Tile tile) {
    return {.name = std::move(name),
            .drawtype = DrawType::raillike,
            .tiles = {std::move(tile)},
            .selection_box = {.boxes = {default_::flat_box}},
            .lit = true,
            .sunlight_propagates = true,
            .walkable = false,
            .groups = {{"dig_immediate", 2}, {"attached_node", 1}},
            .sounds = default_::node_sound_leaves_defaults()};
}

}  // namespace

ModInfo mod_info() {
    return {.name = std::string(Tnt::mod_name),
            .depends = {"default", "fire"},
            .settings = {"tnt_radius_max", "log_mods"},
            .load = construct_mod<Tnt>};
}

// The flame's id is looked up at once, which is why the mod depends on "fire". The other ids are
// filled in by the two register methods.
Tnt::Tnt(Host& host)
    : host_(host),
      map_(host.map()),
      nodes_{.flame = host.registry().content_id("fire:basic_flame")},
      radius_max_(read_radius_max(host)) {
    register_tnt();
    register_gunpowder();
    // A flame or lava next to TNT sets it off without a fuse, while powder starts to burn as if
    // lit by a torch.
    host.registry().register_abm(
        {.nodenames = {"tnt:tnt", "tnt:gunpowder"},
         .neighbors = {"fire:basic_flame", "default:lava_source", "default:lava_flowing"},
         .interval = 2,
         .chance = 10,
         .action = [this](NodePos pos, Node node) { node.id == nodes_.tnt ? ignite(pos, 0) : burn(pos); }});
    // Being set is enough; the value is not looked at.
    if (host.setting("log_mods")) host.log(LogLevel::action, "tnt loaded");
}

void Tnt::register_tnt() {
    Registry& registry = host_.registry();
    nodes_.tnt = registry.register_node({.name = "tnt:tnt",
                                         .description = "TNT",
                                         .tiles = {"tnt_top.png", "tnt_bottom.png", "tnt_side.png"},
                                         .groups = {{"dig_immediate", 2}, {"mesecon", 2}},
                                         .sounds = default_::node_sound_wood_defaults(),
                                         .on_punch = [this](NodePos pos, Node, const Player& player) {
                                             // A punch with anything but a torch in hand does
                                             // nothing here.
                                             if (wields_torch(player)) ignite_audibly(pos, torch_fuse);
                                         }});
    // A mesecons signal has no fuse either and makes no ignition sound.
    mesecons[nodes_.tnt].effector.action_on = [this](NodePos pos, Node) { ignite(pos, 0); };

    nodes_.tnt_burning =
        registry.register_node({.name = "tnt:tnt_burning",
                                .tiles = {Tile("tnt_top_burning_animated.png", 1), "tnt_bottom.png", "tnt_side.png"},
                                .light_source = 5,
                                .drop = DropTable::nothing(),
                                .sounds = default_::node_sound_wood_defaults()});
    nodes_.boom = registry.register_node({.name = "tnt:boom",
                                          .drawtype = DrawType::plantlike,
                                          .tiles = {"tnt_boom.png"},
                                          .light_source = default_::LIGHT_MAX,
                                          .walkable = false,
                                          .groups = {{"dig_immediate", 3}},
                                          .drop = DropTable::nothing()});
    const std::string wood = "group:wood";
    registry.register_craft(
        ShapedRecipe{.output = "tnt:tnt", .rows = {{"", wood, ""}, {wood, "tnt:gunpowder", wood}, {"", wood, ""}}});
}

void Tnt::register_gunpowder() {
    Registry& registry = host_.registry();
    NodeDef powder = powder_trail("tnt:gunpowder", "tnt_gunpowder.png");
    powder.description = "Gun Powder";
    powder.inventory_image = powder.wield_image = "tnt_gunpowder_inventory.png";
    powder.on_punch = [this](NodePos pos, Node, const Player& player) {
        if (wields_torch(player)) burn(pos);
    };
    nodes_.gunpowder = registry.register_node(std::move(powder));

    NodeDef burning = powder_trail("tnt:gunpowder_burning", Tile("tnt_gunpowder_burning_animated.png", 1));
    burning.light_source = 5;
    burning.drop = DropTable::nothing();
    nodes_.gunpowder_burning = registry.register_node(std::move(burning));

    registry.register_craft(
        ShapelessRecipe{.output = "tnt:gunpowder", .inputs = {"default:coal_lump", "default:gravel"}});
}

void Tnt::boom(NodePos pos, Seconds time) {
    // The callback holds this object and the place, so the object must outlive its timers.
    host_.clock().after(time, [this, pos] {
        // Burning TNT can be lit again by a blast, which leaves several timers for one place. The
        // first to fire replaces the node, and this test stops the others.
        if (map_.content(pos) != nodes_.tnt_burning) return;
        host_.play_sound({.name = "tnt_explode", .gain = 1.5, .max_hear_distance = 128}, pos.center());
        // Replaces the TNT before the blast runs, because its sweep does not visit the centre.
        map_.set_node(pos, {nodes_.boom});
        remove_soon(pos);
        Explosion(*this, pos).run();
    });
}

void Tnt::burn(NodePos pos) {
    const ContentId id = map_.content(pos);
    if (id == nodes_.tnt) return ignite_audibly(pos, burn_time);
    // Anything else is ignored, and that includes powder already burning. This keeps the fire from
    // running back along its trail.
    if (id != nodes_.gunpowder) return;
    host_.play_sound({.name = "tnt_gunpowder_burning", .gain = 2}, pos.center());
    map_.set_node(pos, {nodes_.gunpowder_burning});
    // Each node holds the fire for a second. In a trail of five the last node passes it on after 5
    // seconds, and TNT at the end explodes at 6.
    host_.clock().after(burn_time, [this, pos] { pass_fire_on(pos); });
}

// Does not look at what stands there, so callers must know that it is TNT.
void Tnt::ignite(NodePos pos, Seconds fuse) {
    map_.set_node(pos, {nodes_.tnt_burning});
    boom(pos, fuse);
}

void Tnt::ignite_audibly(NodePos pos, Seconds fuse) {
    host_.play_sound({.name = "tnt_ignite"}, pos.center());
    ignite(pos, fuse);
}

// To the four sides, level or one step up or down.
void Tnt::pass_fire_on(NodePos pos) {
    // Powder that was removed or replaced while burning passes nothing on.
    if (map_.content(pos) != nodes_.gunpowder_burning) return;
    remove_soon(pos);
    for (const NodePos side : {NodePos{-1, 0, 0}, NodePos{0, 0, -1}, NodePos{0, 0, 1}, NodePos{1, 0, 0}}) {
        // Twelve places are tried in all, so a trail can climb stairs of one node but not a wall
        // of two.
        for (const int rise : {-1, 0, 1}) burn((pos + side).above(rise));
    }
}

// Clears both burnt powder and the blast's own node after the same short delay.
void Tnt::remove_soon(NodePos pos) {
    host_.clock().after(afterglow, [this, pos] { map_.remove_node(pos); });
}

}  // namespace orvane::tnt
