/*
 * Describes one mob as plain data and hands it to zelk::creature_mod, which makes the mod's
 * ModInfo from it. big_red_prototype builds the whole definition afresh on every call and keeps no
 * state. The parts refer to one another by name: a state's animation must be a key of the
 * animation table.
 */
#include "animal_big_red/animal_big_red.h"

namespace orvane::animal_big_red {

// Three states use the three animations, whose frame ranges lie end to end: 11 to 90, 91 to 170
// and 171 to 250, 80 frames each. The default state is the one that carries the sprite and the
// model. Fields must stay in the order in which their types declare them, or the designated
// initializers do not compile.
zelk::MobDefinition big_red_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {6, 6}, .sprite_div = {1, 1}, .visible_height = 3.2};
    // The box is 1.5 wide and 3.8 high, centred on the mob's origin.
    const zelk::Graphics3d model{
        .mesh = "animal_big_red.b3d",
        .textures = {"animal_big_red_mesh.png"},
        .collisionbox = {-0.75, -1.9, -0.75, 0.75, 1.9, 0.75},
    };
    // clang-format off
    return {
        .name = "big_red",
        .modname = "animal_big_red",
        .factions = {.member = {"underground", "monsters", "daemonic"}},
        .generic = {
            .description = "Big Red",
            .base_health = 8,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 10}, {"deamon", 20}},
            .groups = zelk::not_in_creative_inventory,
            .kill_result = "animalmaterials:meat_toxic 3",
        },
        .movement = {.min_accel = 0.2, .max_accel = 0.4, .max_speed = 2, .pattern = "stop_and_go",
                     .follow_speedup = 30},
        .harvest = zelk::Harvest{},
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.95,
            .sun_sensitive = true,
            .melee = {.maxdamage = 2, .range = 2, .speed = 2},
            .distance = zelk::DistanceAttack{.attack = "zelk:plasmaball_entity", .range = 10, .speed = 2},
        },
        .spawning = {
            .primary_algorithms = {
                {.algorithm = "shadows_spawner", .rate = 0.01, .density = 1000, .height = 4, .respawndelay = 60},
            },
        },
        .sound = {
            .random = zelk::RandomSound{
                .sounds = {{.name = "animal_big_red_random_1", .gain = 1, .max_hear_distance = 5}},
                .min_delta = 30,
                .chance = 0.5,
            },
        },
        .animation = {
            {"walk", {.start_frame = 91, .end_frame = 170}},
            {"stand", {.start_frame = 11, .end_frame = 90}},
            {"combat", {.start_frame = 171, .end_frame = 250}},
        },
        .states = {
            {.name = "default", .movgen = "none", .typical_state_time = 30, .animation = "stand",
             .graphics = sprite, .graphics_3d = model},
            {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 180, .chance = 0.25,
             .animation = "walk"},
            {.name = "combat", .movgen = "follow_mov_gen", .typical_state_time = 0, .animation = "combat"},
        },
    };
    // clang-format on
}

ModInfo mod_info() {
    // Depends on animalmaterials because the kill result is one of its items.
    return zelk::creature_mod({
        .name = "animal_big_red",
        .version = "0.0.20",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: animal_big_red mod loading ...", .loaded = "MOD: animal_big_red mod         version "},
        .kinds = {big_red_prototype()},
    });
}

}  // namespace orvane::animal_big_red
