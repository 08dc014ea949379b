/*
 * Describes the guard as plain data and hands it to zelk::creature_mod as the mod's single kind.
 * The guard has melee combat without a distance attack, and a patrol besides its post. States,
 * animations and the patrol are tied together by their names alone.
 */
#include "mob_guard/mob_guard.h"

namespace orvane::mob_guard {

// In the "combat" state the guard walks with "follow_mov_gen", while in "combat_melee" it stands
// still and punches. The patrol setting names the state "patrol", which moves by "mgen_path", so
// that name must stay the same in both places. The trader in mob_npc offers this mob as
// "mob_guard:guard", built from modname and name.
zelk::MobDefinition guard_prototype() {
    // Only the default state carries the model; the other three leave their graphics unset. The
    // frame ranges, such as 189 to 199 for "punch", count within this mesh.
    const zelk::Graphics3d model{
        .mesh = "mob_guard_guard.b3d",
        .textures = {"mob_guard_guard_mesh.png"},
        .collisionbox = zelk::person_box,
    };
    // clang-format off
    return {
        .name = "guard",
        .modname = "mob_guard",
        .factions = {.member = {"npc", "hireling"}},
        .generic = {
            .description = "Guard",
            .base_health = 40,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 60}},
            .groups = zelk::not_in_creative_inventory,
        },
        .movement = {.min_accel = 0.3, .max_accel = 0.7, .min_speed = 0.01, .max_speed = 1.5, .pattern = "stop_and_go",
                     .follow_speedup = 10, .guardspawnpoint = true, .teleportdelay = 60, .max_distance = 0.2},
        .catching = zelk::hired_with_contract,
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.99,
            .attack_hostile_mobs = true,
            .melee = {.maxdamage = 2, .range = 2, .speed = 1},
        },
        .patrol = zelk::Patrol{.state = "patrol", .cycle_path = true},
        .spawning = {.primary_algorithms = {{.algorithm = "none", .height = 2}}},
        .sound = {.melee = SoundSpec{.name = "mob_guard_punch", .gain = 0.5, .max_hear_distance = 5}},
        .animation = {
            {"walk", {.start_frame = 168, .end_frame = 188}},
            {"stand", {.start_frame = 0, .end_frame = 80}},
            {"punch", {.start_frame = 189, .end_frame = 199}},
        },
        .states = {
            {.name = "combat_melee", .movgen = "none", .typical_state_time = 9999, .animation = "punch",
             .state_mode = zelk::StateMode::combat},
            {.name = "combat", .movgen = "follow_mov_gen", .typical_state_time = 9999, .animation = "walk",
             .state_mode = zelk::StateMode::combat},
            {.name = "default", .movgen = "follow_mov_gen", .typical_state_time = 180, .chance = 1,
             .animation = "stand", .graphics_3d = model},
            {.name = "patrol", .movgen = "mgen_path", .typical_state_time = 9999, .animation = "walk",
             .state_mode = zelk::StateMode::user_def},
        },
    };
    // clang-format on
}

// The definition comes from guard_prototype on each call, so a change there needs no second edit
// here.
ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "mob_guard",
        .version = "0.0.4",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: mob_guard mod loading ...", .loaded = "MOD: mob_guard mod                version "},
        .kinds = {guard_prototype()},
    });
}

}  // namespace orvane::mob_guard
