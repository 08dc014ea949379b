/*
 * Describes the rat as data for the framework, with mod_info wrapping the single definition that
 * rat_prototype builds.
 */
#include "animal_rat/animal_rat.h"

namespace orvane::animal_rat {

zelk::MobDefinition rat_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {1, 1}, .sprite_div = {6, 1}, .visible_height = 1};
    // The box is 0.4 wide and 0.1875 high, from -0.0625 to 0.125, so the rat's position lies close
    // to the floor of the box and not at its middle.
    const zelk::Graphics3d model{
        .mesh = "animal_rat.b3d",
        .textures = {"animal_rat_mesh.png"},
        .collisionbox = {-0.2, -0.0625, -0.2, 0.2, 0.125, 0.2},
    };
    // Algorithms, animations and movement generators are chosen by name, so a misspelt one still
    // compiles; forrest has to keep its double r. Two primary algorithms are given, and the one
    // for shadows alone sets a respawndelay. The standing state has a typical time of 10 and the
    // walking state one of 180, so a rat is mostly on the move.
    return {
        .name = "rat",
        .modname = "animal_rat",
        .factions = {.member = {"animals"}},
        .generic = {.description = "Rat (Animals)",
                    .base_health = 2,
                    .envid = "on_ground_1",
                    .armor_groups = Groups{{"fleshy", 90}},
                    .groups = zelk::not_in_creative_inventory},
        .movement = {.min_accel = 0.4, .max_accel = 0.6, .max_speed = 1.0, .pattern = "run_and_jump_low"},
        .catching = zelk::caught_with_net,
        .spawning = {.primary_algorithms = {{.algorithm = "forrest_mapgen", .rate = 0.02, .density = 250, .height = 1},
                                            {.algorithm = "shadows_spawner",
                                             .rate = 0.01,
                                             .density = 250,
                                             .height = 1,
                                             .respawndelay = 120}},
                     .secondary_algorithms = {{.algorithm = "forrest", .rate = 0.002, .density = 250, .height = 2},
                                              {.algorithm = "shadows", .rate = 0.002, .density = 250, .height = 2}}},
        .animation = {{"walk", {.start_frame = 1, .end_frame = 40, .basevelocity = 0.1}},
                      {"stand", {.start_frame = 41, .end_frame = 80}}},
        .states = {{.name = "default",
                    .movgen = "none",
                    .typical_state_time = 10,
                    .animation = "stand",
                    .graphics = sprite,
                    .graphics_3d = model},
                   {.name = "walking",
                    .movgen = "probab_mov_gen",
                    .typical_state_time = 180,
                    .chance = 0.75,
                    .animation = "walk"}},
    };
}

// Designated initialisers have to follow the order in which the fields are declared, so adding
// goes between loading and loaded.
ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "animal_rat",
        .version = "0.0.11",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: animal_rat loading ...",
                .adding = "\tadding ",
                .loaded = "MOD: animal_rat mod             version "},
        .kinds = {rat_prototype()},
    });
}

}  // namespace orvane::animal_rat
