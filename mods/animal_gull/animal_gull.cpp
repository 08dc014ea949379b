/*
 * Describes the gull as data for the framework, with mod_info wrapping the single definition that
 * gull_prototype builds.
 */
#include "animal_gull/animal_gull.h"

namespace orvane::animal_gull {

// The one state has a movement generator and the one animation is flying, so there is nothing to
// rest in. A second state would need its own key in .animation, since states refer to animations
// by name.
zelk::MobDefinition gull_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {2, 2}, .sprite_div = {6, 1}, .visible_height = 1};
    // The box is flat and wide, 2 by 0.6 by 2, to take in the spread wings.
    const zelk::Graphics3d model{
        .mesh = "animal_gull.b3d",
        .textures = {"animal_gull_mesh.png"},
        .collisionbox = {-1, -0.3, -1, 1, 0.3, 1},
    };
    return {
        .name = "gull",
        .modname = "animal_gull",
        .factions = {.member = {"animals", "birds"}},
        .generic = {.description = "Gull",
                    .base_health = 5,
                    .envid = "flight_1",
                    .armor_groups = Groups{{"fleshy", 85}},
                    .groups = zelk::not_in_creative_inventory},
        .movement = {.canfly = true, .min_accel = 0.5, .max_accel = 1, .max_speed = 4, .pattern = "flight_pattern1"},
        .spawning = {.primary_algorithms = {{.algorithm = "in_air1_spawner",
                                             .rate = 0.02,
                                             .density = 250,
                                             .height = -1,
                                             .respawndelay = 60}}},
        .animation = {{"fly", {.start_frame = 0, .end_frame = 95}}},
        .states = {{.name = "default",
                    .movgen = "probab_mov_gen",
                    .typical_state_time = 100,
                    .animation = "fly",
                    .graphics = sprite,
                    .graphics_3d = model}},
    };
}

// No dependencies are listed, as the definition names no item of another mod: it sets neither a
// drop nor a way of catching.
ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "animal_gull",
        .version = "0.0.14",
        .log = {.loading = "MOD: animal_gull loading ...", .loaded = "MOD: animal_gull mod            version "},
        .kinds = {gull_prototype()},
    });
}

}  // namespace orvane::animal_gull
