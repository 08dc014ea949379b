/*
 * Completes node definitions by layers: tuft builds on plant, and plant and wall_mounted on
 * passable, while trunk and fronted stand alone. Each takes its definition by value and returns it
 * changed, overwriting the traits that it sets.
 */
#include "default/nodes/shapes.h"

#include "default/sounds.h"
#include "platform/text.h"

namespace orvane::default_ {

std::string cube_image(std::string_view texture) {
    return str(texture, "^[cube");
}

NodeDef passable(DrawType drawtype, NodeDef def) {
    def.drawtype = drawtype;
    // Sets both images at once, so a wield image given without an inventory image is lost. The
    // definition then needs at least one tile, because front() on an empty list is undefined.
    if (def.inventory_image.empty()) def.inventory_image = def.wield_image = def.tiles.front().name;
    def.lit = true;
    def.walkable = false;
    return def;
}

NodeDef plant(NodeDef def) {
    def.sounds = node_sound_leaves_defaults();
    return passable(DrawType::plantlike, std::move(def));
}

NodeDef tuft(NodeDef def) {
    def.waving = true;
    def.selection_box.boxes = {low_box};
    def.buildable_to = true;
    return plant(std::move(def));
}

NodeDef wall_mounted(DrawType drawtype, NodeDef def) {
    def.selection_box.type = NodeBox::Type::wallmounted;
    def.paramtype2 = ParamType2::wallmounted;
    def.is_ground_content = false;
    def.legacy = LegacyFormat::wallmounted;
    return passable(drawtype, std::move(def));
}

NodeDef trunk(NodeDef def) {
    def.paramtype2 = ParamType2::facedir;
    def.rotate_on_place = true;
    def.sounds = node_sound_wood_defaults();
    return def;
}

NodeDef fronted(NodeDef def) {
    def.paramtype2 = ParamType2::facedir;
    def.is_ground_content = false;
    def.legacy = LegacyFormat::facedir_simple;
    return def;
}

}  // namespace orvane::default_
