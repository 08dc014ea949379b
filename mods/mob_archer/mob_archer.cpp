/*
 * Describes the archer as plain data and hands that description to zelk::creature_mod as the mod's
 * single kind. The parts of the definition refer to each other by name: a state picks its frames
 * by a key of the animation table, so the two must be renamed together.
 */
#include "mob_archer/mob_archer.h"

namespace orvane::mob_archer {

// Both combat states use the movgen "none", so the archer does not chase while fighting; only the
// default state has "follow_mov_gen". Its arrows are set for distances from 5 to 17 and its blows
// for up to 2. The trader in mob_npc offers "mob_archer:archer", which is this modname and name
// joined by a colon, so a change to either must be made there too.
zelk::MobDefinition archer_prototype() {
    // Given to the default state alone. The frame ranges of the animation table count within this
    // mesh, so another mesh needs other ranges.
    const zelk::Graphics3d model{
        .mesh = "mob_archer_archer.b3d",
        .textures = {"mob_archer_archer_mesh.png"},
        .collisionbox = zelk::person_box,
    };
    // clang-format off
    return {
        .name = "archer",
        .modname = "mob_archer",
        .factions = {.member = {"npc", "hireling"}},
        .generic = {
            .description = "Archer",
            .base_health = 40,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 75}},
            .groups = zelk::not_in_creative_inventory,
        },
        .movement = {.min_accel = 0.3, .max_accel = 0.7, .min_speed = 0.01, .max_speed = 1.5, .pattern = "stop_and_go",
                     .guardspawnpoint = true, .teleportdelay = 60, .max_distance = 0.1},
        .catching = zelk::hired_with_contract,
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.99,
            .attack_hostile_mobs = true,
            .melee = {.maxdamage = 1, .range = 2, .speed = 1},
            .distance = zelk::DistanceAttack{.attack = "zelk:arrow_entity", .range = 17, .min_range = 5, .speed = 1,
                                             .balistic = true},
        },
        .spawning = {.primary_algorithms = {{.algorithm = "none", .height = 2}}},
        .sound = {.shoot_distance = SoundSpec{.name = "mob_archer_shoot", .gain = 0.5, .max_hear_distance = 17}},
        .animation = {
            {"walk", {.start_frame = 168, .end_frame = 187}},
            {"stand", {.start_frame = 0, .end_frame = 79}},
            {"punch", {.start_frame = 189, .end_frame = 199}},
            {"shoot", {.start_frame = 221, .end_frame = 250}},
        },
        .states = {
            {.name = "combat_distance", .movgen = "none", .typical_state_time = 9999, .animation = "shoot",
             .state_mode = zelk::StateMode::combat},
            {.name = "combat", .movgen = "none", .typical_state_time = 9999, .animation = "punch",
             .state_mode = zelk::StateMode::combat},
            {.name = "default", .movgen = "follow_mov_gen", .typical_state_time = 180, .chance = 1,
             .animation = "stand", .graphics_3d = model},
        },
    };
    // clang-format on
}

ModInfo mod_info() {
    // The definition is built anew on each call, so nothing is shared between two results of
    // mod_info.
    return zelk::creature_mod({
        .name = "mob_archer",
        .version = "0.0.5",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: mob_archer mod loading ...", .loaded = "MOD: mob_archer mod                version "},
        .kinds = {archer_prototype()},
    });
}

}  // namespace orvane::mob_archer
