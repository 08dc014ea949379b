/*
 * Registers four doors, each with a crafting recipe, and then the trapdoor. A local helper passes
 * each definition to register_door and adds a recipe filled with a single material, so the four
 * calls differ just in looks, groups, sounds and access. mod_info lists the default mod as a
 * dependency, because its materials and sounds are used here, and gives register_doors as the load
 * step.
 */
#include "doors/doors.h"

#include "default/patterns.h"
#include "default/sounds.h"
#include "doors/hinged.h"
#include "doors/trapdoor.h"

namespace orvane::doors {
namespace {

void register_doors(Host& host) {
    // The same name goes to the door and to the recipe's output, so the recipe always yields the
    // door just registered. Its pattern is a block of 2 by 3, six pieces of the material.
    const auto add = [&](const std::string& name, const std::string& material, const DoorDef& def) {
        register_door(host, name, def);
        host.registry().register_craft(ShapedRecipe{.output = name, .rows = default_::filled(2, 3, material)});
    };
    const Groups glass_groups{{"snappy", 1}, {"cracky", 1}, {"oddly_breakable_by_hand", 3}, {"door", 1}};

    add("doors:door_wood", "group:wood",
        {.description = "Wooden Door",
         .inventory_image = "door_wood.png",
         .groups = wooden_groups(),
         .tiles_bottom = {"door_wood_b.png", "door_brown.png"},
         .tiles_top = {"door_wood_a.png", "door_brown.png"},
         .sounds = default_::node_sound_wood_defaults()});
    // The one door of the four that answers to its placer alone; the others leave
    // only_placer_can_open at its default, false. Its sounds are the wooden ones.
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
    register_trapdoor(host);
}

}  // namespace

ModInfo mod_info() {
    return {.name = "doors", .depends = {"default"}, .load = run_mod<register_doors>};
}

}  // namespace orvane::doors
