/*
 * Describes the oerkki, a monster that starts fights, as plain data and hands it to
 * zelk::creature_mod as the mod's single kind. It belongs to the factions "underground" and
 * "monsters", which it shares with neither hirelings nor villagers. States find their frames by
 * the keys of the animation table.
 */
#include "mob_oerkki/mob_oerkki.h"

namespace orvane::mob_oerkki {

// This table has "move" and "combat" where the other mobs have "walk" and "stand", so states
// copied from them need new animation names. Harvest is given without values and so takes its
// defaults, as does the state mode of "combat", which the hirelings set explicitly.
zelk::MobDefinition oerkki_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {6, 6}, .sprite_div = {1, 1}, .visible_height = 3.2};
    // The box is 1.5 wide and 2 high, and reaches further below the origin (1.25) than above it
    // (0.75).
    const zelk::Graphics3d model{
        .mesh = "mob_oerkki.b3d",
        .textures = {"mob_oerkki_mesh.png"},
        .collisionbox = {-0.75, -1.25, -0.75, 0.75, 0.75, 0.75},
    };
    // clang-format off
    return {
        .name = "oerkki",
        .modname = "mob_oerkki",
        .factions = {.member = {"underground", "monsters"}},
        .generic = {
            .description = "Oerkki",
            .base_health = 3,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 15}, {"deamon", 30}},
            .groups = zelk::not_in_creative_inventory,
            .kill_result = "animalmaterials:meat_toxic 1",
        },
        .movement = {.min_accel = 0.2, .max_accel = 0.6, .max_speed = 2.5, .pattern = "stop_and_go",
                     .follow_speedup = 30},
        .harvest = zelk::Harvest{},
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.65,
            .melee = {.maxdamage = 1.5, .range = 2, .speed = 2},
        },
        .spawning = {
            .primary_algorithms = {
                {.algorithm = "shadows_spawner", .rate = 0.01, .density = 750, .height = 4, .respawndelay = 60},
            },
        },
        .animation = {
            {"move", {.start_frame = 1, .end_frame = 29}},
            {"combat", {.start_frame = 30, .end_frame = 60}},
        },
        .states = {
            {.name = "default", .movgen = "none", .typical_state_time = 30, .animation = "move",
             .graphics = sprite, .graphics_3d = model},
            {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 180, .chance = 0.5,
             .animation = "move"},
            {.name = "combat", .movgen = "follow_mov_gen", .typical_state_time = 0, .animation = "combat"},
        },
    };
    // clang-format on
}

ModInfo mod_info() {
    // The dependency supplies the toxic meat named as the kill result.
    return zelk::creature_mod({
        .name = "mob_oerkki",
        .version = "0.0.4",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: mob_oerkki mod loading ...", .loaded = "MOD: mob_oerkki mod         version "},
        .kinds = {oerkki_prototype()},
    });
}

}  // namespace orvane::mob_oerkki
