/*
 * Describes one mob that fights both in reach and from afar, and adds a setup step from the vault
 * code. dm_prototype returns the definition as a fresh value, and mod_info hands it to
 * zelk::creature_mod together with vault::initialize, to be run once the mob is added.
 */
#include "animal_dm/animal_dm.h"

#include "animal_dm/vault.h"

namespace orvane::animal_dm {

// Melee has a range of 5 and a maxdamage of 3, the fireball a range of 15. Melee, distance attack
// and death have sounds of their own next to the random one. The three states name the animations
// stand, walk and combat, which must stay keys of the animation table; combat has a typical time
// of 0 and gives no chance. No kill_result is set here.
zelk::MobDefinition dm_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 2};
    // The box runs from -1 to 1 in height, 2 in all, the same as the sprite's visible_height.
    const zelk::Graphics3d model{
        .mesh = "animal_dm.b3d",
        .textures = {"animal_dm_mesh.png"},
        .collisionbox = {-0.75, -1, -0.75, 0.75, 1, 0.75},
    };
    // clang-format off
    return {
        .name = "dm",
        .modname = "animal_dm",
        .factions = {.member = {"underground", "monsters"}},
        .generic = {
            .description = "Dungeonmaster (ZELK)",
            .base_health = 30,
            .envid = "simple_air",
            .armor_groups = Groups{{"fleshy", 30}, {"deamon", 40}},
            .groups = zelk::not_in_creative_inventory,
        },
        .movement = {.min_accel = 0.2, .max_accel = 0.4, .max_speed = 0.25, .pattern = "stop_and_go",
                     .follow_speedup = 5},
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.99,
            .sun_sensitive = true,
            .melee = {.maxdamage = 3, .range = 5, .speed = 1},
            .distance = zelk::DistanceAttack{.attack = "zelk:fireball_entity", .range = 15, .speed = 1},
        },
        .spawning = {
            .primary_algorithms = {
                {.algorithm = "shadows_spawner", .rate = 0.02, .density = 750, .height = 3, .respawndelay = 60},
            },
        },
        .sound = {
            .random = zelk::RandomSound{
                .sounds = {{.name = "animal_dm_random_1", .gain = 0.5, .max_hear_distance = 5}},
                .min_delta = 30,
                .chance = 0.5,
            },
            .die = SoundSpec{.name = "animal_dm_die", .gain = 0.7, .max_hear_distance = 7},
            .melee = SoundSpec{.name = "animal_dm_hit", .gain = 0.7, .max_hear_distance = 5},
            .distance = SoundSpec{.name = "animal_dm_fireball", .gain = 0.5, .max_hear_distance = 7},
        },
        .animation = {
            {"walk", {.start_frame = 31, .end_frame = 60}},
            {"stand", {.start_frame = 1, .end_frame = 30}},
            {"combat", {.start_frame = 61, .end_frame = 90}},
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
    // once_added takes the function itself; a call written there would run while the ModInfo is
    // still being built, before the mob is added.
    return zelk::creature_mod({
        .name = "animal_dm",
        .version = "0.0.20",
        .depends = {"default"},
        .log = {.loading = "MOD: animal_dm loading ...",
                .adding = "adding mob ",
                .loaded = "MOD: animal_dm mod              version "},
        .kinds = {dm_prototype()},
        .once_added = vault::initialize,
    });
}

}  // namespace orvane::animal_dm
