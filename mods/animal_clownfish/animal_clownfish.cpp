/*
 * Defines a fish and its drop, and passes both to zelk::creature_mod through one definition.
 * clownfish_prototype stores clownfish_drop itself as the kill result, so the drop is worked out
 * when that function is called and not when the table is built.
 */
#include "animal_clownfish/animal_clownfish.h"

namespace orvane::animal_clownfish {

// The drop is fixed at one scale and one fish, so the generator goes unnamed and unused; the
// parameter keeps the signature that a kill result function has.
zelk::KillResult::Items clownfish_drop(Random&) {
    return {"animalmaterials:scale_golden 1", "animalmaterials:fish_clownfish 1"};
}

// Swimming is set up as flight, through canfly, with a swim pattern. The state is spelled
// "swiming" and its animation "swim"; the animation name is the one that must match a key of the
// animation table. Stand has frames 1 to 80 and swim 81 to 155.
zelk::MobDefinition clownfish_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {1, 1}, .sprite_div = {6, 1}, .visible_height = 1};
    const zelk::Graphics3d model{
        .mesh = "animal_clownfish.b3d",
        .textures = {"animal_clownfish_mesh.png"},
        .collisionbox = full_node_box,
    };
    return {
        .name = "clownfish",
        .modname = "animal_clownfish",
        .factions = {.member = {"animals", "fish"}},
        .generic = {.description = "Clownfish",
                    .base_health = 5,
                    .envid = "open_waters",
                    .armor_groups = Groups{{"fleshy", 90}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = clownfish_drop},
        .movement = {.canfly = true, .min_accel = 0.2, .max_accel = 0.3, .max_speed = 1.5, .pattern = "swim_pattern2"},
        .catching = zelk::caught_with_net,
        .spawning = {.primary_algorithms = {{.algorithm = "in_shallow_water_spawner",
                                             .rate = 0.02,
                                             .density = 350,
                                             .height = -1,
                                             .respawndelay = 60}}},
        .animation = {{"swim", {.start_frame = 81, .end_frame = 155}}, {"stand", {.start_frame = 1, .end_frame = 80}}},
        .states = {{.name = "default",
                    .movgen = "none",
                    .typical_state_time = 30,
                    .animation = "stand",
                    .graphics = sprite,
                    .graphics_3d = model},
                   {.name = "swiming",
                    .movgen = "probab_mov_gen",
                    .typical_state_time = 180,
                    .chance = 0.9,
                    .animation = "swim"}},
    };
}

ModInfo mod_info() {
    // Both dropped items come from animalmaterials, hence the dependency.
    return zelk::creature_mod({
        .name = "animal_clownfish",
        .version = "0.0.10",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: animal_clownfish mod loading ...",
                .adding = "\tadding animal ",
                .loaded = "MOD: animal_clownfish mod       version "},
        .kinds = {clownfish_prototype()},
    });
}

}  // namespace orvane::animal_clownfish
